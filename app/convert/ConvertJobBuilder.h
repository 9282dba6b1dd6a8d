#pragma once

#include "ISameNameDialog.h"
#include "TNVThreadParam.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The page-selection marker for a whole document; never translated.
inline const QString AllPagesSelection = QStringLiteral("All Pages");

// One listed PDF as the job needs it.
struct TConvertRow
{
    QString Path;          // full path of the source
    QString SelectedPages; // AllPagesSelection or a page list
    QString TotalPages;    // the "Total Pages" column
};

struct TConvertOptions
{
    bool SaveInSameFolder = false; // outputs beside their sources
    QString DestFolder;            // otherwise this folder
    bool IsWritePageInfo = false;
    bool IsUnicode = false;
};

// What building a job asks of the window besides the same-name dialog.
class IJobBuildHost
{
public:
    virtual ~IJobBuildHost() = default;

    // Keeps the progress dialog live and its Cancel button working.
    virtual void ProcessPendingEvents() = 0;

    // True once the window is closing: the build ends with an empty job.
    [[nodiscard]] virtual bool IsClosing() const = 0;

    // "A listed source file no longer exists": true on Yes.
    virtual bool AskSourceMissing() = 0;

    // "A page selection cannot be turned into ranges".
    virtual void ReportInvalidSelection() = 0;

    virtual void ProgressStep() = 0;
    virtual void HideProgress() = 0;

    // The open options remembered for a source when it was added.
    virtual QByteArray OpenOptionsFor(const QString& sourcePath) = 0;
};

// The output path for a source: the base name and ".txt" in the destination
// folder, or beside the source.
QString GetOutFileName(const QString& source, const TConvertOptions& options);

// The last same-name answer and its "Apply to all", kept through one build.
struct TSameNameAnswer
{
    int Code = 0;
    bool IsAlways = false;
};

// The name to write fileName's output under, or SkipName / QuitName. A taken
// name is resolved with the dialog unless an earlier answer applies to all;
// a free name comes back unchanged and leaves the answer as it was.
QString FileExistsAndRenameFile(const QString& fileName, TSameNameAnswer& answer, ISameNameDialog& dialog,
                                const std::function<bool(const QString&)>& isTaken);

// The page ranges of a row. A selection that is not a page list is reported
// and replaced by the whole document.
PageArray GetSelectedPageArray(const TConvertRow& row, IJobBuildHost& host);

// Builds the job from the rows in list order: missing sources are reported
// and left out, taken names resolved, Skip leaves a file out (one progress
// step), Quit empties the job and ends the build.
void InitConvertParam(TNVThreadParam& param, const QList<TConvertRow>& rows, const TConvertOptions& options,
                      IJobBuildHost& host, ISameNameDialog& sameName);
