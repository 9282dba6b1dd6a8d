#pragma once

#include "ICancelSource.h"
#include "PdfEntryList.h"

#include <QStringList>

#include <functional>

// The progress dialog as the adding of files uses it.
class IAddingProgress : public ICancelSource {
public:
    // One more file is done.
    virtual void advance() = 0;
    // The gauge runs from 0 to maximum and stands at 0.
    virtual void restartRange(int maximum) = 0;
};

// Files that could not be added, by reason, in the order they were met.
struct RejectedFiles {
    QStringList existFiles;      // already listed
    QStringList invalidFiles;    // cannot be opened as a PDF
    QStringList invalidPassword; // the password prompt was cancelled

    // Cancelled prompts alone are no reason to report.
    bool needsReport() const { return !existFiles.isEmpty() || !invalidFiles.isEmpty(); }
};

// Takes candidate files into the file list for one adding operation: checks
// each against the list, probes it for its page count and collects what
// could not be added.
class PdfListLoader {
public:
    // probe gives a page count or -1 (cannot open) or -2 (prompt cancelled);
    // add appends an entry and its row for a path and page count.
    using Probe = std::function<int(const QString &path)>;
    using AddItem = std::function<void(const QString &path, int totalPages)>;

    PdfListLoader(const PdfEntryList &list, Probe probe, AddItem add, IAddingProgress &progress);

    // A chosen or found file: a listed file is not opened again. True when
    // the file was probed, which advances the progress.
    bool candidateStep(const QString &path);

    // A PDF dropped on the list: probed first (it may ask for a password),
    // then checked; it is never counted as invalid and advances nothing.
    void addDroppedPdf(const QString &path);

    // Appends the PDFs under each folder (scan order) to a list of found
    // files; a cancel during a scan leaves that list empty.
    QStringList scanFolders(const QStringList &folders, bool subDirectory) const;

    // The found files through the candidate step, letting pending events run
    // between files so Cancel is seen. False when cancelled; files added
    // before stay.
    bool addFound(const QStringList &found);

    const RejectedFiles &rejected() const { return m_rejected; }

private:
    const PdfEntryList &m_list;
    Probe m_probe;
    AddItem m_add;
    IAddingProgress &m_progress;
    RejectedFiles m_rejected;
};
