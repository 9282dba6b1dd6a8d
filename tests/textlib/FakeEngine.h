#pragma once

#include "TextEngine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A scripted TextEngine: it answers from a script instead of reading PDFs and
// logs every call, so the getText algorithm can be checked step by step.
struct FakeScript {
    double pageCount = 1;
    std::set<int> failingOpens;       // ordinals of openDocument calls that fail (0: the first open)
    std::set<int> failingPages;       // page numbers whose processPage answers -1
    std::string errorText = "Fake engine error";
    // TETML per page number; a page missing here gets one paragraph "Page N";
    // std::nullopt makes xmlData answer null for that page.
    std::map<int, std::optional<std::string>> tetml;
    // Called when a page is processed with "granularity=page".
    std::function<void(int page)> onProcessPage;
};

struct FakeLog {
    std::vector<std::string> calls;
    int openDocuments = 0;  // opened and not yet closed
    int enginesAlive = 0;
    const std::int32_t *cancelFlag = nullptr;  // the last handed to an engine
};

class FakeEngine final : public nvpdf::TextEngine {
public:
    FakeEngine(const FakeScript &script, FakeLog &log);
    ~FakeEngine() override;

    void setOption(const char *optionList) override;
    void setCancelFlag(const std::int32_t *flag) override;
    int openDocument(const char *path, const char *optionList) override;
    double number(int document, const char *pcosPath) override;
    int processPage(int document, int page, const char *optionList) override;
    const char *xmlData(int document) override;
    const char *errorText() override;
    void closeDocument(int document) override;

    // A factory for convertDocument making engines that share script and log.
    static std::function<std::unique_ptr<nvpdf::TextEngine>()> factory(const FakeScript &script, FakeLog &log);

private:
    const FakeScript &m_script;
    FakeLog &m_log;
    int m_opens = 0;
    std::map<int, int> m_lastPage;      // document -> page processed last
    std::map<int, bool> m_trailerDone;  // document -> TETML ended
    std::string m_xml;
    std::set<int> m_open;
};

// A TETML page document holding the given paragraphs.
std::string tetmlPage(const std::vector<std::string> &paragraphs);
