/*
 * Answers each TextEngine call from a FakeScript and appends one text line per call to the shared
 * FakeLog, so tests can compare the exact call sequence. Documents are numbered by the order of
 * openDocument calls, failing ones included. m_open and the log's openDocuments counter move
 * together, and the destructor subtracts whatever is still open. xmlData serves the page last
 * processed for that document.
 */
#include "FakeEngine.h"

namespace {
std::string show(const char *text)
{
    // Logs a null option list as "(null)" instead of building a std::string from nullptr.
    return text ? std::string(text) : std::string("(null)");
}
} // namespace

std::string tetmlPage(const std::vector<std::string> &paragraphs)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TET><Document><Pages><Page number=\"1\"><Content>";
    for (const std::string &p : paragraphs)
        xml += "<Para><Text>" + p + "</Text></Para>";
    return xml + "</Content></Page></Pages></Document></TET>\n";
}

FakeEngine::FakeEngine(const FakeScript &script, FakeLog &log) : m_script(script), m_log(log)
{
    ++m_log.enginesAlive;
    m_log.calls.push_back("new");
}

FakeEngine::~FakeEngine()
{
    m_log.openDocuments -= static_cast<int>(m_open.size());
    --m_log.enginesAlive;
    m_log.calls.push_back("delete");
}

void FakeEngine::setOption(const char *optionList)
{
    m_log.calls.push_back("set " + show(optionList));
}

// Kept out of the call log, which the tests compare step by step.
void FakeEngine::setCancelFlag(const std::int32_t *flag)
{
    m_log.cancelFlag = flag;
}

int FakeEngine::openDocument(const char *path, const char *optionList)
{
    // Ordinals count every open, failing ones too: in a conversion, 0 reads the page count and 1
    // opens the first page, so failingOpens = {2} fails the second page's open.
    const int ordinal = m_opens++;
    m_log.calls.push_back("open " + show(path) + " [" + show(optionList) + "]");
    if (m_script.failingOpens.count(ordinal))
        return -1;
    m_open.insert(ordinal);
    ++m_log.openDocuments;
    return ordinal;
}

double FakeEngine::number(int document, const char *pcosPath)
{
    m_log.calls.push_back("number " + std::to_string(document) + " " + show(pcosPath));
    return m_script.pageCount;
}

int FakeEngine::processPage(int document, int page, const char *optionList)
{
    m_log.calls.push_back("process " + std::to_string(document) + " " + std::to_string(page) + " " + show(optionList));
    // Page 0 is the trailer request: it skips onProcessPage and failingPages, and leaves unchanged
    // the page that xmlData reports.
    if (page == 0) {
        m_trailerDone[document] = true;
        return 1;
    }
    m_lastPage[document] = page;
    if (m_script.onProcessPage)
        m_script.onProcessPage(page);
    return m_script.failingPages.count(page) ? -1 : 1;
}

const char *FakeEngine::xmlData(int document)
{
    m_log.calls.push_back("xml " + std::to_string(document));
    auto page = m_lastPage.find(document);
    if (page == m_lastPage.end())
        return nullptr;
    auto scripted = m_script.tetml.find(page->second);
    if (scripted == m_script.tetml.end()) {
        // An unscripted page gets one "Page N" paragraph, held in m_xml so the pointer stays valid
        // until the next xmlData call.
        m_xml = tetmlPage({"Page " + std::to_string(page->second)});
        return m_xml.c_str();
    }
    if (!scripted->second)
        return nullptr;
    m_xml = *scripted->second;
    return m_xml.c_str();
}

const char *FakeEngine::errorText()
{
    return m_script.errorText.c_str();
}

void FakeEngine::closeDocument(int document)
{
    m_log.calls.push_back("close " + std::to_string(document));
    if (m_open.erase(document))
        --m_log.openDocuments;
}

std::function<std::unique_ptr<nvpdf::TextEngine>()> FakeEngine::factory(const FakeScript &script, FakeLog &log)
{
    // Captures by reference, so script and log must outlive the factory and every engine it makes.
    return [&script, &log]() -> std::unique_ptr<nvpdf::TextEngine> { return std::make_unique<FakeEngine>(script, log); };
}
