/*
 * Builds the window's JobRecord from the listed rows, appending to its four parallel lists
 * together so that entry i stays one file. Output names come from outputPathFor. A name taken on
 * disk or by an earlier file of this job is resolved through the dialog, and an "apply to all"
 * answer is reused for later files. Page selections are parsed into ranges, and anything that is
 * not a page list falls back to the whole document.
 */
#include "JobBuilder.h"

#include "OutputNaming.h"
#include "PdfProbe.h"
#include "PathUtils.h"

#include <QFileInfo>

namespace {

const QString SameNameTip = QStringLiteral("The file already exists");

// Pages 1 to the total. Built directly rather than parsed from "1-<total>",
// which the page-list syntax would refuse beyond 9999 pages.
PageArray wholeDocument(const ConvertRow& row)
{
    // A total that is not a number gives toInt 0, so the range is {1,0}; " 12 " gives {1,12}.
    return {PageRange{1, row.totalPages.trimmed().toInt()}};
}

void clearFiles(JobRecord& param)
{
    param.sources.clear();
    param.outputs.clear();
    param.openOptions.clear();
    param.pageRanges.clear();
}

} // namespace

QString outputPathFor(const QString& source, const ConvertOptions& options)
{
    const QString fileName = extractNameNoExt(source) + QStringLiteral(".txt");
    if (options.saveInSameFolder)
        return folderOfPath(source) + u'/' + fileName;
    return addTrailingSlash(options.destFolder) + fileName;
}

QString resolveOutputName(const QString& fileName, SameNameAnswer& answer, ISameNameDialog& dialog,
                                const std::function<bool(const QString&)>& isTaken)
{
    // Prepared on every call, free names included, before the name is checked.
    dialog.initialize(SameNameTip, true);
    if (!isTaken(fileName))
        return fileName;
    // Once an answer applies to all, its code is reused without showing the dialog again.
    if (!answer.applyToAll) {
        dialog.setFileName(fileName);
        answer.code = dialog.showModal();
        answer.applyToAll = dialog.getApplyToALL();
    }
    return resolveTakenName(fileName, answer.code, dialog, isTaken);
}

PageArray pageRangesOf(const ConvertRow& row, IJobBuildHost& host)
{
    if (row.selectedPages == AllPagesSelection)
        return wholeDocument(row);
    // A blank selection would give an empty output counted as converted;
    // it is handled like any selection that is not a page list.
    const QString selection = row.selectedPages.trimmed();
    if (!selection.isEmpty()) {
        try {
            return PdfProbe::parsePageList(selection);
        } catch (const PageListError&) {
        }
    }
    host.reportInvalidSelection();
    return wholeDocument(row);
}

void buildJob(JobRecord& param, const QList<ConvertRow>& rows, const ConvertOptions& options,
                      IJobBuildHost& host, ISameNameDialog& sameName)
{
    param = JobRecord{};
    param.totalCount = static_cast<std::int32_t>(rows.size());
    param.pageMarkers = options.pageMarkers;
    param.utf16 = options.utf16;

    SameNameAnswer answer;
    bool missingReported = false;
    // Names given to earlier files of this job count as taken, so two sources with one base name
    // going to one folder get different outputs; the comparison is exact string equality.
    const auto isTaken = [&param](const QString& name) {
        return QFileInfo::exists(name) || param.outputs.contains(name);
    };

    for (const ConvertRow& row : rows) {
        host.processPendingEvents();
        // totalCount and the format flags stay set; only the four file lists are emptied.
        if (host.isClosing()) {
            clearFiles(param);
            return;
        }
        if (!QFileInfo::exists(row.path)) {
            // A No answer leaves missingReported false, so the next missing source asks again;
            // once the user answers Yes, later missing sources are skipped silently.
            if (!missingReported)
                missingReported = host.askSourceMissing();
            continue;
        }
        const QString outFile = resolveOutputName(outputPathFor(row.path, options), answer, sameName, isTaken);
        // Fetched before the Skip and Quit checks, and dropped unused when either applies.
        const QByteArray openOptions = host.openOptionsFor(row.path);
        if (outFile == QuitName) {
            host.hideProgress();
            clearFiles(param);
            return;
        }
        if (outFile == SkipName) {
            // A skipped file still advances the progress by one step but adds no entry.
            host.progressStep();
            continue;
        }
        // All four lists grow together here, keeping index i aligned across them.
        param.openOptions.append(openOptions);
        param.pageRanges.push_back(pageRangesOf(row, host));
        param.sources.append(PdfProbe::utf8Path(row.path));
        param.outputs.append(outFile);
    }
}
