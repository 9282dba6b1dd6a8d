/*
 * Adds PDF files to the list model from three starts: files picked in a dialog or through the test
 * chooser, a picked folder, or dropped paths. Each run builds a PdfListLoader over the model's
 * current entries, with callbacks that ask the probe for a page count and add a file only when
 * that count is not negative. A completed run shows the loader's rejected files in a
 * RejectedFilesDialog if they need reporting. Every path ends with finished, including a cancelled
 * dialog.
 */
#include "PdfFileAdder.h"

#include "AddingProgress.h"
#include "DropCandidates.h"
#include "FolderPickerDialog.h"
#include "MessageTable.h"
#include "PdfListLoader.h"
#include "PdfListModel.h"
#include "PdfProbe.h"
#include "ProgressDialog.h"
#include "RejectedFilesDialog.h"

#include <QFileDialog>

namespace {

QStringList chooseFilesWithDialog(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setNameFilter(QStringLiteral("PDF documents (*.pdf)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

PdfFileAdder::PdfFileAdder(PdfListModel& files, PdfProbe& probe, ProgressDialog& progress, QWidget& owner)
    : QObject(&owner)
    , m_files(files)
    , m_probe(probe)
    , m_progress(progress)
    , m_owner(owner)
{
}

PdfFileAdder::~PdfFileAdder() = default;

std::unique_ptr<PdfListLoader> PdfFileAdder::newLoader(IAddingProgress& progress)
{
    return std::make_unique<PdfListLoader>(
        m_files.entries(), [this](const QString& path) { return m_probe.pageCount(path); },
        [this](const QString& path, int totalPages) {
            // A negative page count means the probe could not use the file, so it is not added to
            // the model.
            if (totalPages >= 0)
                m_files.addFile(path, totalPages);
        },
        progress);
}

void PdfFileAdder::addFiles()
{
    // A chooser set through setFileChooser replaces the file dialog.
    const QStringList chosen = m_chooseFiles ? m_chooseFiles() : chooseFilesWithDialog(&m_owner);
    if (chosen.isEmpty()) {
        emit finished();
        return;
    }
    // One progress step per chosen file; three files open the dialog for 3 steps.
    m_progress.openForWork(static_cast<int>(chosen.size()), LoadPDFFileMsg);
    AddingProgress progress(m_progress);
    const auto loader = newLoader(progress);
    for (const QString& path : chosen)
        loader->candidateStep(path);
    finishAdding(loader->rejected());
}

void PdfFileAdder::addFolder()
{
    // Cancelling the folder picker still emits finished, with no progress shown.
    if (!selectFolder(&m_owner, m_lastFolder, m_includeSubFolders, SelectFolderMsg,
                      ShowTraverse | ShowOk | ShowCancel)) {
        emit finished();
        return;
    }
    loadFolders({m_lastFolder}, m_includeSubFolders, {});
}

void PdfFileAdder::addDroppedPaths(const QStringList& paths)
{
    const DropCandidates candidates = classifyDroppedItems(paths);
    loadFolders(candidates.folders, true, candidates.pdfs);
}

void PdfFileAdder::loadFolders(const QStringList& folders, bool subFolders, const QStringList& droppedPdfs)
{
    AddingProgress progress(m_progress);
    const auto loader = newLoader(progress);
    for (const QString& pdf : droppedPdfs)
        loader->addDroppedPdf(pdf);
    // A folder run opens progress for a single step, as the number of files is not known until
    // after the scan.
    m_progress.openForWork(1, LoadPDFFileMsg);
    // The row count before the scan lets noteAddedFolders tell which rows came from these folders.
    const int firstFound = m_files.rowCount();
    const bool complete = loader->addFound(loader->scanFolders(folders, subFolders));
    m_files.noteAddedFolders(firstFound, folders);
    // An incomplete load, where addFound returned false, skips the rejected-files report; the
    // folders were noted all the same.
    if (!complete) {
        stopAdding();
        return;
    }
    finishAdding(loader->rejected());
}

void PdfFileAdder::finishAdding(const RejectedFiles& rejected)
{
    m_progress.hide();
    if (rejected.needsReport()) {
        RejectedFilesDialog dialog(&m_owner);
        dialog.fillFileList(rejected.existFiles, rejected.invalidFiles, rejected.invalidPassword);
        dialog.exec();
    }
    emit finished();
}

void PdfFileAdder::stopAdding()
{
    m_progress.hide();
    emit finished();
}
