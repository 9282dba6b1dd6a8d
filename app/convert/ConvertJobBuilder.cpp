/*
 * Turns the window's rows into a TNVThreadParam job on the window thread. For each row it pumps
 * events, ends on a close, and leaves out missing sources. It then names the output and resolves
 * name clashes through the same-name dialog. Each kept row appends its source, output, open
 * options and page ranges at the same index. A close or Quit leaves every list empty.
 */
#include "ConvertJobBuilder.h"

#include "OutputNaming.h"
#include "UnitPdfProcess.h"
#include "UnitUtility.h"

#include <QFileInfo>

namespace {

const QString SameNameTip = QStringLiteral("The file already exists");

// Pages 1 to the total. Built directly rather than parsed from "1-<total>",
// which the page-list syntax would refuse beyond 9999 pages.
PageArray WholeDocument(const TConvertRow& row)
{
    // A TotalPages of " 12 " gives the single range {1,12}.
    return {PageRange{1, row.TotalPages.trimmed().toInt()}};
}

void ClearFiles(TNVThreadParam& param)
{
    // All four lists are cleared together so their indices stay aligned; TotalNum and the options
    // are kept.
    param.InFileList.clear();
    param.OutFileList.clear();
    param.PswList.clear();
    param.List.clear();
}

} // namespace

QString GetOutFileName(const QString& source, const TConvertOptions& options)
{
    const QString fileName = ExtractNameNoExt(source) + QStringLiteral(".txt");
    if (options.SaveInSameFolder)
        return GetPathNoFilename(source) + u'/' + fileName;
    return AddTrailingSlash(options.DestFolder) + fileName;
}

QString FileExistsAndRenameFile(const QString& fileName, TSameNameAnswer& answer, ISameNameDialog& dialog,
                                const std::function<bool(const QString&)>& isTaken)
{
    // The dialog is initialised even when the name turns out to be free.
    dialog.Initialize(SameNameTip, true);
    if (!isTaken(fileName))
        return fileName;
    // After an "apply to all" answer the stored code is reused without asking again.
    if (!answer.IsAlways) {
        dialog.SetFileName(fileName);
        answer.Code = dialog.ShowModal();
        answer.IsAlways = dialog.GetApplyToALL();
    }
    return ResolveTakenName(fileName, answer.Code, dialog, isTaken);
}

PageArray GetSelectedPageArray(const TConvertRow& row, IJobBuildHost& host)
{
    if (row.SelectedPages == AllPagesSelection)
        return WholeDocument(row);
    // A blank selection would give an empty output counted as converted;
    // it is handled like any selection that is not a page list.
    const QString selection = row.SelectedPages.trimmed();
    if (!selection.isEmpty()) {
        try {
            return TNVPdfProcess::GetSelectedPages(selection);
        } catch (const PageListError&) {
        }
    }
    host.ReportInvalidSelection();
    return WholeDocument(row);
}

void InitConvertParam(TNVThreadParam& param, const QList<TConvertRow>& rows, const TConvertOptions& options,
                      IJobBuildHost& host, ISameNameDialog& sameName)
{
    // Clears whatever the previous job left.
    param = TNVThreadParam{};
    param.TotalNum = static_cast<std::int32_t>(rows.size());
    param.IsWritePageInfo = options.IsWritePageInfo;
    param.IsUnicode = options.IsUnicode;

    TSameNameAnswer answer;
    bool missingReported = false;
    // Names already assigned in this job count as taken, so two sources with the same base name
    // get different outputs.
    const auto isTaken = [&param](const QString& name) {
        return QFileInfo::exists(name) || param.OutFileList.contains(name);
    };

    for (const TConvertRow& row : rows) {
        host.ProcessPendingEvents();
        // The worker then gets an empty job and sends its completion at once.
        if (host.IsClosing()) {
            ClearFiles(param);
            return;
        }
        if (!QFileInfo::exists(row.Path)) {
            // A No answer keeps the question coming for the next missing source; a Yes stops
            // further asks.
            if (!missingReported)
                missingReported = host.AskSourceMissing();
            continue;
        }
        const QString outFile = FileExistsAndRenameFile(GetOutFileName(row.Path, options), answer, sameName, isTaken);
        const QByteArray openOptions = host.OpenOptionsFor(row.Path);
        if (outFile == QuitName) {
            host.HideProgress();
            ClearFiles(param);
            return;
        }
        if (outFile == SkipName) {
            // A skipped file still takes its gauge step, so the gauge can reach the row count.
            host.ProgressStep();
            continue;
        }
        // Appended in the same order as the other lists, keeping index i on one source.
        param.PswList.append(openOptions);
        param.List.push_back(GetSelectedPageArray(row, host));
        param.InFileList.append(TNVPdfProcess::ConveRt2UT8(row.Path));
        param.OutFileList.append(outFile);
    }
}
