/*
 * Feeds candidate PDF paths into the window's list and records rejects in FRejected by reason.
 * ScanFolders collects matching files from the folders. AddFound then resets the progress range to
 * the number found and runs CandidateStep on each file until the user cancels. AddDroppedPdf
 * handles one dropped file without touching progress.
 */
#include "PdfListLoader.h"

#include "UnitPdfProcess.h"

#include <QCoreApplication>

#include <utility>

TPdfListLoader::TPdfListLoader(const TNVPDFFileInfoList &list, Probe probe, AddItem add,
                               IAddingProgress &progress)
    : FList(list), FProbe(std::move(probe)), FAdd(std::move(add)), FProgress(progress)
{
}

bool TPdfListLoader::CandidateStep(const QString &path)
{
    // CheckRepeat is true for a new path, so false means the file is already listed and it is
    // never probed.
    if (!CheckRepeat(FList, path)) {
        FRejected.existFiles.append(path);
        return false;
    }
    const int pages = FProbe(path);
    // An unopenable file is rejected without advancing progress.
    if (pages == TNVPdfProcess::CannotOpen) {
        FRejected.invalidFiles.append(path);
        return false;
    }
    // A cancelled password prompt still counts as handled: the file is reported instead of added,
    // and progress moves on.
    if (pages == TNVPdfProcess::PasswordCancelled)
        FRejected.InvalidPassword.append(path);
    else
        FAdd(path, pages);
    FProgress.Advance();
    return true;
}

void TPdfListLoader::AddDroppedPdf(const QString &path)
{
    // Here the file is probed before the repeat check, and a page count below zero is neither
    // added nor reported.
    const int pages = FProbe(path);
    if (!CheckRepeat(FList, path))
        FRejected.existFiles.append(path);
    else if (pages >= 0)
        FAdd(path, pages);
}

QStringList TPdfListLoader::ScanFolders(const QStringList &folders, bool subDirectory) const
{
    QStringList found;
    for (const QString &folder : folders) {
        // Keeps the window responsive between folders.
        QCoreApplication::processEvents();
        TNVPdfProcess::GetFileListEx(folder, QStringLiteral("*.pdf"), found, FProgress, subDirectory);
    }
    return found;
}

bool TPdfListLoader::AddFound(const QStringList &found)
{
    FProgress.RestartRange(static_cast<int>(found.size()));
    for (const QString &path : found) {
        QCoreApplication::processEvents();
        // On cancel the remaining paths are skipped and false is returned; entries already added
        // stay.
        if (FProgress.IsCancel())
            return false;
        if (CandidateStep(path))
            QCoreApplication::processEvents();
    }
    return true;
}
