/*
 * Feeds candidate paths into the list through the probe and add callbacks and sorts the failures
 * into RejectedFiles. addFound restarts the progress range at the found count and advances once
 * per probed file; dropped PDFs take addDroppedPdf, which leaves the progress alone. Events are
 * processed between steps so the dialog stays responsive and Cancel is seen.
 */
#include "PdfListLoader.h"

#include "FolderScan.h"

#include "PdfProbe.h"

#include <QCoreApplication>

#include <utility>

PdfListLoader::PdfListLoader(const PdfEntryList &list, Probe probe, AddItem add,
                               IAddingProgress &progress)
    : m_list(list), m_probe(std::move(probe)), m_add(std::move(add)), m_progress(progress)
{
}

bool PdfListLoader::candidateStep(const QString &path)
{
    // The list check comes before probing, so a listed file is not probed, and duplicates do not
    // advance the progress.
    if (isListed(m_list, path)) {
        m_rejected.existFiles.append(path);
        return false;
    }
    const int pages = m_probe(path);
    if (pages == PdfProbe::CannotOpen) {
        m_rejected.invalidFiles.append(path);
        return false;
    }
    // A cancelled prompt is recorded but still counts as probed and advances the progress, unlike
    // a file that cannot be opened.
    if (pages == PdfProbe::PasswordCancelled)
        m_rejected.invalidPassword.append(path);
    else
        m_add(path, pages);
    m_progress.advance();
    return true;
}

void PdfListLoader::addDroppedPdf(const QString &path)
{
    const int pages = m_probe(path);
    // Here the probe runs before the list check, so a listed file is probed again; a negative
    // count drops the file without recording it.
    if (isListed(m_list, path))
        m_rejected.existFiles.append(path);
    else if (pages >= 0)
        m_add(path, pages);
}

QStringList PdfListLoader::scanFolders(const QStringList &folders, bool subDirectory) const
{
    QStringList found;
    for (const QString &folder : folders) {
        // Pending events run before each folder so the dialog stays responsive between scans.
        QCoreApplication::processEvents();
        scanFolder(folder, QStringLiteral("*.pdf"), found, subDirectory, m_progress);
    }
    return found;
}

bool PdfListLoader::addFound(const QStringList &found)
{
    // The gauge restarts at 0 with one step per found file; files skipped as listed or unopenable
    // never advance it, so it can stop short of the maximum.
    m_progress.restartRange(static_cast<int>(found.size()));
    for (const QString &path : found) {
        QCoreApplication::processEvents();
        if (m_progress.isCancel())
            return false;
        // Pending events run once more after each probed file, before the next cancel check.
        if (candidateStep(path))
            QCoreApplication::processEvents();
    }
    return true;
}
