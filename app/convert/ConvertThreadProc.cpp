#include "ConvertThreadProc.h"

#include "UnitPdfProcess.h"
#include "nvpdf.h"

namespace {

std::int32_t ConvertFile(TNVThreadParam& param, qsizetype i, const std::int32_t* cancelFlag)
{
    const QByteArray outPath = TNVPdfProcess::ConveRt2ACP(param.OutFileList.at(i));
    const QByteArray& openOptions = param.PswList.at(i);
    PageArray& ranges = param.List.at(static_cast<std::size_t>(i));
    return getText(param.InFileList.at(i).constData(), outPath.constData(), ranges.data(),
                   static_cast<std::int32_t>(ranges.size()), openOptions.isEmpty() ? nullptr : openOptions.constData(),
                   cancelFlag, 0, nullptr, param.IsWritePageInfo ? 1 : 0, param.IsUnicode ? 1 : 0);
}

} // namespace

int ConvertThreadProc(TNVThreadParam& param, IConvertWorkerHost& host)
{
    param.ConvertNum = 0;
    std::int32_t converted = 0;
    for (qsizetype i = 0; i < param.OutFileList.size(); ++i) {
        host.WaitWhilePaused();
        // Checked before a file rather than after one, so a cancel confirmed
        // while the job was built or the question was open starts nothing.
        if (host.IsCancel())
            break;
        const std::int32_t result = ConvertFile(param, i, host.CancelFlag());
        host.PostProgressStep();
        if (result == NVPDF_OK)
            param.ConvertNum = ++converted;
    }
    host.SendConvertComplete();
    return 0;
}
