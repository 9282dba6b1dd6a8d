// Compares the two ways of reading a page's characters: MuPDF's
// structured-text pass (readPageText) and our own device (collectPageText).
// For each PDF it prints the CPU time of each reader over all pages, best of
// several runs, next to the cost of interpreting the pages alone, and how
// many pages give the same text: the same non-space characters, the same
// lines, the same paragraphs after layout.
//
// usage: reader_compare [--runs N] [--diffs N] PDF...
//        reader_compare --only stext|collect|interpret PDF...   (one timed
//        run per file and reader, nothing else, for valgrind --tool=callgrind)
#include "GlyphCollector.h"
#include "ParsedDocument.h"
#include "QuietContext.h"
#include "layout/Unicode.h"
#include "PageReader.h"
#include "layout/Layout.h"

#include <mupdf/fitz.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using tet::layout::PageText;
using Reader = std::optional<PageText> (*)(fz_context *, fz_document *, int, std::string *);

// The floor under any reader: the page interpreted to a device that does nothing.
std::optional<PageText> interpretOnly(fz_context *ctx, fz_document *doc, int pageNumber, std::string *error)
{
    fz_page *page = nullptr;
    fz_device *device = nullptr;
    fz_var(page);
    fz_var(device);
    fz_try(ctx) {
        page = fz_load_page(ctx, doc, pageNumber - 1);
        device = fz_new_device_of_size(ctx, sizeof(fz_device));
        fz_run_page(ctx, page, device, fz_identity, nullptr);
        fz_close_device(ctx, device);
    }
    fz_always(ctx) {
        fz_drop_device(ctx, device);
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx) {
        *error = fz_caught_message(ctx);
        return std::nullopt;
    }
    return PageText{};
}

struct NamedReader {
    const char *name;
    Reader read;
};

const NamedReader kReaders[] = {
    {"stext", tet::readPageText},
    {"collect", tet::collectPageText},
    {"interpret", interpretOnly},
};

// One MuPDF context with one open document; fresh for every timed run so
// that no reader profits from fonts another one loaded.
class Session {
public:
    explicit Session(const char *path) : m_ctx(tet::newQuietContext())
    {
        std::string error;
        if (m_ctx)
            m_doc = tet::ParsedDocument::open(m_ctx.get(), path, "", false, &error);
        if (m_doc)
            m_pages = m_doc->pageCount(&error);
    }

    bool ok() const { return m_doc != nullptr; }
    int pages() const { return m_pages; }
    std::optional<PageText> read(Reader reader, int page) const
    {
        std::string error;
        return reader(m_ctx.get(), m_doc->document(), page, &error);
    }

private:
    // The parse goes before the context it was made with.
    tet::ContextPtr m_ctx;
    std::shared_ptr<tet::ParsedDocument> m_doc;
    int m_pages = 0;
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds for one reader over every page, opening included; -1 when the
// file cannot be opened.
double timeReader(const char *path, Reader reader)
{
    const double start = cpuSeconds();
    Session session(path);
    if (!session.ok())
        return -1;
    for (int page = 1; page <= session.pages(); ++page)
        session.read(reader, page);
    return cpuSeconds() - start;
}

double bestTime(const char *path, Reader reader, int runs)
{
    double best = -1;
    for (int run = 0; run < runs; ++run) {
        const double seconds = timeReader(path, reader);
        if (seconds >= 0 && (best < 0 || seconds < best))
            best = seconds;
    }
    return best;
}

std::vector<std::string> lineTexts(const PageText &page)
{
    std::vector<std::string> lines;
    for (const auto &line : page.lines) {
        std::string text;
        for (const auto &glyph : line.glyphs)
            text += tet::layout::toUtf8(std::u32string_view(&glyph.c, 1));
        lines.push_back(std::move(text));
    }
    return lines;
}

std::map<char32_t, int> inkCharacters(const PageText &page)
{
    std::map<char32_t, int> count;
    for (const auto &line : page.lines)
        for (const auto &glyph : line.glyphs)
            if (glyph.c != U' ')
                ++count[glyph.c];
    return count;
}

// Paragraph texts as the layout builds them; each reader keeps its own
// vocabulary, filled page by page as the converter does.
std::vector<std::string> paragraphs(const PageText &page, int pageNumber, tet::layout::Vocabulary &vocabulary)
{
    const auto layout = tet::layout::analysePage(page);
    vocabulary.addPage(pageNumber, layout);
    return tet::layout::paragraphTexts(layout, vocabulary);
}

struct Agreement {
    int pages = 0;
    int unreadable = 0;  // pages either reader could not read
    int sameCharacters = 0;
    int sameLines = 0;
    int sameParagraphs = 0;
};

void printDifference(const char *what, const char *path, int page, const std::vector<std::string> &a,
                     const std::vector<std::string> &b)
{
    std::printf("  %s page %d: %zu %s (stext) vs %zu (collect)\n", path, page, a.size(), what, b.size());
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string none = "<none>";
        const std::string &x = i < a.size() ? a[i] : none;
        const std::string &y = i < b.size() ? b[i] : none;
        if (x != y) {
            std::printf("    %s %zu\n      stext:   [%s]\n      collect: [%s]\n", what, i, x.c_str(), y.c_str());
            return;
        }
    }
}

Agreement compare(const char *path, int diffs)
{
    Agreement result;
    Session session(path);
    tet::layout::Vocabulary stextWords, collectWords;
    for (int page = 1; page <= session.pages(); ++page) {
        ++result.pages;
        const auto a = session.read(tet::readPageText, page);
        const auto b = session.read(tet::collectPageText, page);
        if (!a || !b) {
            ++result.unreadable;
            continue;
        }
        result.sameCharacters += inkCharacters(*a) == inkCharacters(*b);
        const auto linesA = lineTexts(*a), linesB = lineTexts(*b);
        const auto paragraphsA = paragraphs(*a, page, stextWords), paragraphsB = paragraphs(*b, page, collectWords);
        result.sameLines += linesA == linesB;
        result.sameParagraphs += paragraphsA == paragraphsB;
        if (linesA != linesB && diffs-- > 0)
            printDifference("lines", path, page, linesA, linesB);
        else if (paragraphsA != paragraphsB && diffs-- > 0)
            printDifference("paragraphs", path, page, paragraphsA, paragraphsB);
    }
    return result;
}

const char *baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int timeOnly(const char *readerName, const std::vector<const char *> &files)
{
    for (const auto &reader : kReaders) {
        if (std::strcmp(reader.name, readerName) != 0)
            continue;
        for (const char *file : files)
            std::printf("%s %s %.3f s\n", reader.name, baseName(file), timeReader(file, reader.read));
        return 0;
    }
    std::fprintf(stderr, "unknown reader %s\n", readerName);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 3;
    int diffs = 0;
    const char *only = nullptr;
    std::vector<const char *> files;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--diffs") == 0)
            diffs = std::atoi(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--only") == 0)
            only = argv[++i];
        else
            files.push_back(argv[i]);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: %s [--runs N] [--diffs N] [--only READER] PDF...\n", argv[0]);
        return 2;
    }
    if (only)
        return timeOnly(only, files);

    std::printf("%-28s %6s %9s %9s %9s %7s %7s | %6s %6s %6s %6s\n", "file", "pages", "stext s", "collect s",
                "interp s", "c/s", "i/s", "chars", "lines", "paras", "unread");
    double total[3] = {};
    Agreement sum;
    for (const char *file : files) {
        double seconds[3];
        for (int r = 0; r < 3; ++r)
            seconds[r] = bestTime(file, kReaders[r].read, runs);
        if (seconds[0] < 0) {
            std::printf("%-28s cannot be opened\n", baseName(file));
            continue;
        }
        for (int r = 0; r < 3; ++r)
            total[r] += seconds[r];
        const Agreement a = compare(file, diffs);
        sum.pages += a.pages;
        sum.unreadable += a.unreadable;
        sum.sameCharacters += a.sameCharacters;
        sum.sameLines += a.sameLines;
        sum.sameParagraphs += a.sameParagraphs;
        std::printf("%-28s %6d %9.3f %9.3f %9.3f %7.3f %7.3f | %6d %6d %6d %6d\n", baseName(file), a.pages,
                    seconds[0], seconds[1], seconds[2], seconds[1] / seconds[0], seconds[2] / seconds[0],
                    a.sameCharacters, a.sameLines, a.sameParagraphs, a.unreadable);
        std::fflush(stdout);
    }
    std::printf("%-28s %6d %9.3f %9.3f %9.3f %7.3f %7.3f | %6d %6d %6d %6d\n", "TOTAL", sum.pages, total[0],
                total[1], total[2], total[1] / total[0], total[2] / total[0], sum.sameCharacters, sum.sameLines,
                sum.sameParagraphs, sum.unreadable);
    return 0;
}
