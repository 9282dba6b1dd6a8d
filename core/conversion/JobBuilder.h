#pragma once

#include "ISameNameDialog.h"
#include "JobRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The page-selection marker for a whole document; never translated.
inline const QString AllPagesSelection = QStringLiteral("All Pages");

// One listed PDF as the job needs it.
struct ConvertRow
{
    QString path;          // full path of the source
    QString selectedPages; // AllPagesSelection or a page list
    QString totalPages;    // the "Total Pages" column
};

struct ConvertOptions
{
    bool saveInSameFolder = false; // outputs beside their sources
    QString destFolder;            // otherwise this folder
    bool pageMarkers = false;
    bool utf16 = false;
};

// What building a job asks of the window besides the same-name dialog.
class IJobBuildHost
{
public:
    virtual ~IJobBuildHost() = default;

    // Keeps the progress dialog live and its Cancel button working.
    virtual void processPendingEvents() = 0;

    // True once the window is closing: the build ends with an empty job.
    [[nodiscard]] virtual bool isClosing() const = 0;

    // "A listed source file no longer exists": true on Yes.
    virtual bool askSourceMissing() = 0;

    // "A page selection cannot be turned into ranges".
    virtual void reportInvalidSelection() = 0;

    virtual void progressStep() = 0;
    virtual void hideProgress() = 0;

    // The open options remembered for a source when it was added.
    virtual QByteArray openOptionsFor(const QString& sourcePath) = 0;
};

// The output path for a source: the base name and ".txt" in the destination
// folder, or beside the source.
QString outputPathFor(const QString& source, const ConvertOptions& options);

// The last same-name answer and its "Apply to all", kept through one build.
struct SameNameAnswer
{
    int code = 0;
    bool applyToAll = false;
};

// The name to write fileName's output under, or SkipName / QuitName. A taken
// name is resolved with the dialog unless an earlier answer applies to all;
// a free name comes back unchanged and leaves the answer as it was.
QString resolveOutputName(const QString& fileName, SameNameAnswer& answer, ISameNameDialog& dialog,
                                const std::function<bool(const QString&)>& isTaken);

// The page ranges of a row. A selection that is not a page list is reported
// and replaced by the whole document.
PageArray pageRangesOf(const ConvertRow& row, IJobBuildHost& host);

// Builds the job from the rows in list order: missing sources are reported
// and left out, taken names resolved, Skip leaves a file out (one progress
// step), Quit empties the job and ends the build.
void buildJob(JobRecord& param, const QList<ConvertRow>& rows, const ConvertOptions& options,
                      IJobBuildHost& host, ISameNameDialog& sameName);
