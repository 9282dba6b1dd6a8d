/*
 * Serves the Python module one PDF at a time. The file is probed with an optional password,
 * converted in memory, and its outcome turned into a result code by resultCodeOf. extractPages
 * reuses extractText with page markers forced on, then splits the text at those markers.
 */
#include "TextExtraction.h"

#include "PasswordBroker.h"
#include "PdfPreparer.h"
#include "ResultCode.h"
#include "TextConversion.h"

Extraction extractText(const ExtractionRequest &request)
{
    PasswordBroker passwords(request.password, false);
    ConversionJob job{request.path, {}, {}, {}, 0, false};
    job.recognition = request.recognition;
    // A failed probe ends the call here with an empty text.
    if (const std::optional<FileReport> failed = preparePdfJob(job, request.pageList, passwords))
        return {resultCodeOf(failed->outcome), {}};
    TextResult result = convertJobToText(std::move(job), request.pageMarkers, nullptr);
    return {resultCodeOf(result.report.outcome), std::move(result.text)};
}

PageExtraction extractPages(ExtractionRequest request)
{
    request.pageMarkers = true; // the markers are where the pages split
    const Extraction extraction = extractText(request);
    PageExtraction result{extraction.code, {}};
    for (PageParagraphs &page : splitPages(extraction.text))
        result.pages.push_back(std::move(page.paragraphs));
    return result;
}
