#include "ConversionWorker.h"

#include "PdfProbe.h"
#include "nvpdf.h"

namespace {

std::int32_t convertFile(JobRecord& param, qsizetype i, const std::int32_t* cancelFlag)
{
    const QByteArray outPath = PdfProbe::localPath(param.outputs.at(i));
    const QByteArray& openOptions = param.openOptions.at(i);
    PageArray& ranges = param.pageRanges.at(static_cast<std::size_t>(i));
    return getText(param.sources.at(i).constData(), outPath.constData(), ranges.data(),
                   static_cast<std::int32_t>(ranges.size()), openOptions.isEmpty() ? nullptr : openOptions.constData(),
                   cancelFlag, 0, nullptr, param.pageMarkers ? 1 : 0, param.utf16 ? 1 : 0);
}

} // namespace

int runConversion(JobRecord& param, IConvertWorkerHost& host)
{
    param.convertedCount = 0;
    std::int32_t converted = 0;
    for (qsizetype i = 0; i < param.outputs.size(); ++i) {
        host.waitWhilePaused();
        // Checked before a file rather than after one, so a cancel confirmed
        // while the job was built or the question was open starts nothing.
        if (host.isCancel())
            break;
        const std::int32_t result = convertFile(param, i, host.cancelFlag());
        host.postProgressStep();
        if (result == NVPDF_OK)
            param.convertedCount = ++converted;
    }
    host.sendConvertComplete();
    return 0;
}
