/*
 * Builds one JSON line per finished file: statusOf folds the outcome into three words, pagesOf
 * splits the text into pages with their paragraphs and marks which pages OCR produced, and
 * jsonRecord puts these in a fixed key order and serialises them on one line.
 */
#include "JsonRecord.h"

#include "PageParagraphs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Converted gives "ok"; SkippedExisting and NotStarted give "skipped"; every other outcome gives
// "failed".
const char *statusOf(FileOutcome outcome)
{
    switch (outcome) {
    case FileOutcome::Converted:
        return "ok";
    case FileOutcome::SkippedExisting:
    case FileOutcome::NotStarted:
        return "skipped";
    default:
        return "failed";
    }
}

// binary_search needs recognisedPageNumbers in ascending order.
bool isRecognised(const FileReport &report, int page)
{
    return std::binary_search(report.recognisedPageNumbers.begin(), report.recognisedPageNumbers.end(), page);
}

nlohmann::ordered_json pagesOf(const FileReport &report, const std::string &text)
{
    nlohmann::ordered_json pages = nlohmann::ordered_json::array();
    for (const PageParagraphs &page : splitPages(text)) {
        pages.push_back(
            {{"number", page.number}, {"paragraphs", page.paragraphs}, {"ocr", isRecognised(report, page.number)}});
    }
    return pages;
}

} // namespace

std::string jsonRecord(const QString &path, const FileReport &report, const std::string &text)
{
    const bool converted = report.outcome == FileOutcome::Converted;
    // ordered_json keeps the keys in the order written here; error is JSON null for a converted
    // file.
    const nlohmann::ordered_json record = {
        {"path", path.toStdString()},
        {"status", statusOf(report.outcome)},
        {"error", converted ? nlohmann::ordered_json() : nlohmann::ordered_json(outcomeWords(report.outcome).toStdString())},
        {"pages", pagesOf(report, text)},
        {"seconds", report.seconds},
    };
    // A stray byte in a damaged text layer must not end the whole stream.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
