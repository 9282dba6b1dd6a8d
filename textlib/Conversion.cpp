#include "Conversion.h"

#include "OptionText.h"
#include "PageStep.h"
#include "RangeWalker.h"
#include "TetmlReader.h"
#include "TextEngine.h"
#include "TextFileWriter.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace nvpdf {
namespace {

// The range walk's questions answered by the cancel flag and the page step.
class ConversionHooks final : public RangeWalkHooks {
public:
    ConversionHooks(const std::int32_t *cancelFlag, PageStep &pageStep) : m_cancelFlag(cancelFlag), m_pageStep(pageStep)
    {
    }

    bool cancelRequested() override { return nvpdf::cancelRequested(m_cancelFlag); }
    PageOutcome convertPage(std::int32_t page) override { return m_pageStep.run(page); }

private:
    const std::int32_t *m_cancelFlag;
    PageStep &m_pageStep;
};

// True when both paths exist and name the same file.
bool sameFile(const char *a, const char *b)
{
    struct stat first {}, second {};
    return a != nullptr && b != nullptr && stat(a, &first) == 0 && stat(b, &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::int32_t outputFailed(const OutputFailure &failure, ConversionReport &report)
{
    report.reason = failure.reason;
    report.outputNameTaken = failure.nameTaken;
    return NVPDF_CREATE_FAILED;
}

std::unique_ptr<TextFileWriter> writerFor(OutputFile &output, bool utf16, OutputFailure *failure)
{
    auto out = TextFileWriter::create(output.takeDescriptor(), utf16 ? OutputForm::Utf16Le : OutputForm::Utf8);
    if (!out)
        failure->reason = "Cannot write the output file: out of memory";
    return out;
}

// Closes the written file and, when all of it was written, gives it its name.
std::int32_t finishOutput(TextFileWriter &out, OutputFile &output, ConversionReport &report)
{
    OutputFailure failure;
    switch (out.finish()) {
    case FileState::Empty:
        report.reason = std::string("Nothing reached the output file: ") + std::strerror(out.failureError());
        return NVPDF_EMPTY_OUTPUT;
    case FileState::WriteFailed:
        failure.reason = std::string("Cannot write the output file: ") + std::strerror(out.failureError());
        return outputFailed(failure, report);
    case FileState::Complete:
        break;
    }
    if (!output.commit(&failure))
        return outputFailed(failure, report);
    return NVPDF_OK;
}

} // namespace

std::int32_t pageCountFrom(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(truncated);
}

bool cancelRequested(const std::int32_t *cancelFlag)
{
    return cancelFlag != nullptr && __atomic_load_n(cancelFlag, __ATOMIC_ACQUIRE) != 0;
}

std::int32_t convertDocument(const ConversionRequest &request, const EngineFactory &makeEngine,
                             ConversionReport *report)
{
    ConversionReport unused;
    ConversionReport &told = report != nullptr ? *report : unused;

    // 1. The engine handle.
    std::unique_ptr<TextEngine> engine = makeEngine ? makeEngine() : nullptr;
    if (!engine)
        return NVPDF_ENGINE_FAILED;
    // The flag outlives the engine, which goes before this call returns.
    engine->setCancelFlag(request.cancelFlag);

    // 2. The search path: the library's folder.
    if (!request.libraryFolder.empty())
        engine->setOption(searchPathOption(request.libraryFolder).c_str());

    // 3. The first open, with the caller's options; it serves the page count
    //    only and stays open until the handle goes.
    if (request.pdfPath == nullptr)
        return NVPDF_OPEN_FAILED;
    const int document = engine->openDocument(request.pdfPath, request.openOptions);
    if (document < 0) {
        told.reason = engine->errorText();
        return NVPDF_OPEN_FAILED;
    }

    // 4. The page count.
    const std::int32_t pageCount = pageCountFrom(engine->number(document, "length:pages"));
    if (pageCount <= 0) {
        told.reason = pageCount < 0 ? engine->errorText() : "The document has no pages";
        return NVPDF_NO_PAGES;
    }

    // 5. The output file and its byte order mark.
    if (sameFile(request.pdfPath, request.txtPath)) {
        told.reason = "The output file is the PDF itself";
        return NVPDF_CREATE_FAILED;
    }
    OutputFailure failure;
    std::unique_ptr<OutputFile> output =
        OutputFile::create(request.txtPath != nullptr ? request.txtPath : "", request.replace, &failure);
    std::unique_ptr<TextFileWriter> out = output ? writerFor(*output, request.utf16Output, &failure) : nullptr;
    if (!out)
        return outputFailed(failure, told);
    out->writeByteOrderMark();

    // 6 and 7. Normalise and walk the ranges, one page step per page.
    TetmlReader reader;
    PageStep pageStep(*engine, reader, *out, told,
                      PageStep::Settings{request.pdfPath, perPageOpenOptions(request.openOptions),
                                         request.writePageMarker});
    ConversionHooks hooks(request.cancelFlag, pageStep);
    if (walkRanges(request.ranges, request.rangeCount, pageCount, hooks) == WalkResult::Cancelled)
        return NVPDF_CANCELLED;

    // 8. Release the engine, then put the file in place once all of it was
    //    written.
    engine.reset();
    return finishOutput(*out, *output, told);
}

} // namespace nvpdf
