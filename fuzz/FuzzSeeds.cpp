// Writes the fuzz targets' first inputs into FOLDER/{pdf,tetml,options}:
// the test fixtures, hostile ones made small, their TETML as the engine
// produces it, and option lists of every key.
#include "HostilePdf.h"
#include "PdfFixture.h"
#include "tet.h"

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct PdfSeed {
    const char *name;
    std::function<bool(const std::string &)> write;
};

std::vector<PdfSeed> pdfSeeds()
{
    fixture::PdfSpec paragraphs;
    paragraphs.pages = {{"Hello", "World"}, {}, {"A longer paragraph that wraps onto a second line of the page."}};
    fixture::PdfSpec locked = paragraphs;
    locked.encryption = fixture::Encryption::Rc4_128;
    return {
        {"paragraphs", [=](const std::string &p) { return fixture::writePdf(p, paragraphs); }},
        {"encrypted", [=](const std::string &p) { return fixture::writePdf(p, locked); }},
        {"numbered", [](const std::string &p) { return fixture::writeNumberedPdf(p, 5); }},
        {"claimed-count", [](const std::string &p) { return fixture::writeClaimedCountPdf(p, 1000000); }},
        {"self-tree", [](const std::string &p) { return fixture::writeSelfReferencingTreePdf(p); }},
        {"fan-out", [](const std::string &p) { return fixture::writeFormFanOutPdf(p, 3, 2); }},
        {"state-flood", [](const std::string &p) { return fixture::writeStateFloodPdf(p, 100); }},
    };
}

bool writeTetml(const std::string &pdf, const std::string &tetml)
{
    TET *tet = TET_new();
    const int doc = tet ? TET_open_document(tet, pdf.c_str(), 0, "tetml={}") : -1;
    bool written = false;
    if (doc >= 0) {
        TET_process_page(tet, doc, 1, "granularity=page");
        TET_process_page(tet, doc, 0, "tetml={trailer}");
        const char *xml = TET_get_xml_data(tet, doc, nullptr, "");
        written = xml != nullptr && fixture::writeBytes(tetml, xml);
    }
    TET_delete(tet);
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const char *kind : {"", "/pdf", "/tetml", "/options"})
        ::mkdir((folder + kind).c_str(), 0755);
    bool ok = true;
    for (const PdfSeed &seed : pdfSeeds()) {
        const std::string pdf = folder + "/pdf/" + seed.name + ".pdf";
        ok = seed.write(pdf) && ok;
        writeTetml(pdf, folder + "/tetml/" + seed.name + ".xml");
    }
    const char *options[] = {"password={a b\\}c}", "tetml={} requiredmode=minimum", "tetml={trailer}",
                             "maxmemory=512M pagetimeout=0.5", "searchpath={{/opt/x/resource/cmap}}", "maxmemory=2G"};
    int n = 0;
    for (const char *text : options)
        ok = fixture::writeBytes(folder + "/options/" + std::to_string(n++), text) && ok;
    return ok ? 0 : 1;
}
