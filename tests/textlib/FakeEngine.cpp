#include "FakeEngine.h"

namespace {
std::string show(const char *text)
{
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

FakeEngine::FakeEngine(const FakeScript &script, FakeLog &log) : script_(script), log_(log)
{
    ++log_.enginesAlive;
    log_.calls.push_back("new");
}

FakeEngine::~FakeEngine()
{
    log_.openDocuments -= static_cast<int>(open_.size());
    --log_.enginesAlive;
    log_.calls.push_back("delete");
}

void FakeEngine::setOption(const char *optionList)
{
    log_.calls.push_back("set " + show(optionList));
}

int FakeEngine::openDocument(const char *path, const char *optionList)
{
    const int ordinal = opens_++;
    log_.calls.push_back("open " + show(path) + " [" + show(optionList) + "]");
    if (script_.failingOpens.count(ordinal))
        return -1;
    open_.insert(ordinal);
    ++log_.openDocuments;
    return ordinal;
}

double FakeEngine::number(int document, const char *pcosPath)
{
    log_.calls.push_back("number " + std::to_string(document) + " " + show(pcosPath));
    return script_.pageCount;
}

int FakeEngine::processPage(int document, int page, const char *optionList)
{
    log_.calls.push_back("process " + std::to_string(document) + " " + std::to_string(page) + " " + show(optionList));
    if (page == 0) {
        trailerDone_[document] = true;
        return 1;
    }
    lastPage_[document] = page;
    if (script_.onProcessPage)
        script_.onProcessPage(page);
    return 1;
}

const char *FakeEngine::xmlData(int document)
{
    log_.calls.push_back("xml " + std::to_string(document));
    auto page = lastPage_.find(document);
    if (page == lastPage_.end())
        return nullptr;
    auto scripted = script_.tetml.find(page->second);
    if (scripted == script_.tetml.end()) {
        xml_ = tetmlPage({"Page " + std::to_string(page->second)});
        return xml_.c_str();
    }
    if (!scripted->second)
        return nullptr;
    xml_ = *scripted->second;
    return xml_.c_str();
}

const char *FakeEngine::errorText()
{
    return script_.errorText.c_str();
}

void FakeEngine::closeDocument(int document)
{
    log_.calls.push_back("close " + std::to_string(document));
    if (open_.erase(document))
        --log_.openDocuments;
}

std::function<std::unique_ptr<nvpdf::TextEngine>()> FakeEngine::factory(const FakeScript &script, FakeLog &log)
{
    return [&script, &log]() -> std::unique_ptr<nvpdf::TextEngine> { return std::make_unique<FakeEngine>(script, log); };
}
