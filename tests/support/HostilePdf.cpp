/*
 * Builds PDFs as lists of object strings and writes them with writeRawPdf, which numbers objects
 * from 1 in list order and computes the byte offsets for a cross-reference table. helloUnder and
 * twoPages fix the object numbers of a small document, so each writer varies only the page tree or
 * a page's content. appendFanOut adds a chain of form XObjects after the existing objects, each
 * form drawing the next one several times.
 */
#include "HostilePdf.h"

#include "PdfFixture.h"

#include <cstdio>

namespace fixture {
namespace {

const char *const kFont = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";

std::string stream(const std::string &entries, const std::string &data)
{
    // /Length counts only the bytes of data between "stream\n" and "\nendstream"; for example, "/X
    // Do" gives /Length 5.
    return "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

std::string textContent(const std::string &text)
{
    return "BT /F1 12 Tf 72 700 Td (" + text + ") Tj ET";
}

std::string page(int contents, int resources)
{
    return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources " + std::to_string(resources)
           + " 0 R /Contents " + std::to_string(contents) + " 0 R >>";
}

// Catalog, a page tree with kids, one page "Hello" (object 3), its font
// and resources.
std::vector<std::string> helloUnder(const std::string &pageTree)
{
    return {"<< /Type /Catalog /Pages 2 0 R >>", pageTree, page(4, 5), stream("", textContent("Hello")),
            "<< /Font << /F1 6 0 R >> >>", kFont};
}

// Pages 1 and 2 (objects 3 and 4) over shared resources (5) and font (6);
// page 1's content is object 7, page 2's object 8; objects 9 on are extra.
std::vector<std::string> twoPages(const std::string &firstContent, const std::string &resources)
{
    return {"<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
            page(7, 5),
            page(8, 5),
            resources,
            kFont,
            stream("", firstContent),
            stream("", textContent("Page 2"))};
}

std::string ref(int object)
{
    return std::to_string(object) + " 0 R";
}

// Forms from the next object number on, each drawing the next one fanOut
// times, the last drawing "x" in the font object `font`: fanOut^depth text
// draws in all.
void appendFanOut(std::vector<std::string> &objects, int depth, int fanOut, int font)
{
    // Object n is objects[n - 1], so the next object number is size() + 1. The form of each level
    // is object first + level and points at first + level + 1; in writeFormFanOutPdf the eight
    // objects of twoPages make first 9, the /X 9 0 R that page 1 draws.
    const int first = static_cast<int>(objects.size()) + 1;
    for (int level = 0; level < depth; ++level) {
        std::string draws;
        for (int i = 0; i < fanOut; ++i)
            draws += "/X Do ";
        const bool last = level == depth - 1;
        const std::string resources = last ? "<< /Font << /F1 " + ref(font) + " >> >>"
                                           : "<< /XObject << /X " + ref(first + level + 1) + " >> >>";
        objects.push_back(stream("/Type /XObject /Subtype /Form /BBox [0 0 612 792] /Resources " + resources,
                                 last ? textContent("x") : draws));
    }
}

} // namespace

bool writeRawPdf(const std::string &path, const std::vector<std::string> &objects)
{
    std::string pdf = "%PDF-1.7\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The offset is taken before the "n 0 obj" header, because that header is where the
        // cross-reference entry must point.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // Entry 0 is the head of the free list with generation 65535, so /Size and the subsection
    // count are one more than the number of objects.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[21];
        // Each entry is exactly 20 bytes (a 10-digit offset, space, 5-digit generation, space, n,
        // space, newline); the 21st byte of the buffer holds snprintf's terminator.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    return writeBytes(path, pdf);
}

bool writeClaimedCountPdf(const std::string &path, long long count)
{
    // Kids holds only page 3, while /Count takes whatever number is given, however large or
    // negative.
    return writeRawPdf(path, helloUnder("<< /Type /Pages /Kids [3 0 R] /Count " + std::to_string(count) + " >>"));
}

bool writeSelfReferencingTreePdf(const std::string &path)
{
    // Kids lists 2 0 R, the Pages node itself, beside the one page, so a tree walk that follows
    // kids returns to its start.
    return writeRawPdf(path, helloUnder("<< /Type /Pages /Kids [3 0 R 2 0 R] /Count 2 >>"));
}

bool writeFormFanOutPdf(const std::string &path, int depth, int fanOut)
{
    std::vector<std::string> objects = twoPages("/X Do", "<< /Font << /F1 6 0 R >> /XObject << /X 9 0 R >> >>");
    appendFanOut(objects, depth, fanOut, 6);
    return writeRawPdf(path, objects);
}

bool writeSlowPagePdf(const std::string &path, int pageCount, int slowPage)
{
    // Object numbers follow the push order below. For pageCount 3, the pages are 3 to 5, resources
    // 6, slow resources 7, font 8, contents 9 to 11 and firstForm 12, which equals the size + 1
    // that appendFanOut starts from.
    const int firstPage = 3, resources = firstPage + pageCount, slowResources = resources + 1, font = resources + 2;
    const int firstContent = font + 1, firstForm = firstContent + pageCount;
    std::string kids;
    for (int n = 0; n < pageCount; ++n)
        kids += ref(firstPage + n) + " ";
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                     "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>"};
    for (int n = 1; n <= pageCount; ++n)
        objects.push_back(page(firstContent + n - 1, n == slowPage ? slowResources : resources));
    objects.push_back("<< /Font << /F1 " + ref(font) + " >> >>");
    objects.push_back("<< /Font << /F1 " + ref(font) + " >> /XObject << /X " + ref(firstForm) + " >> >>");
    objects.push_back(kFont);
    for (int n = 1; n <= pageCount; ++n)
        objects.push_back(stream("", n == slowPage ? "/X Do" : textContent("Page " + std::to_string(n))));
    // Twenty levels, each drawing the next form four times, hang off firstForm; only the slow
    // page's resources name it.
    appendFanOut(objects, 20, 4, font);
    return writeRawPdf(path, objects);
}

bool writeStateFloodPdf(const std::string &path, int count)
{
    std::string content;
    // Two bytes per "q\n", plus room for the text that follows.
    content.reserve(static_cast<std::size_t>(count) * 2 + 64);
    for (int i = 0; i < count; ++i)
        content += "q\n";
    content += textContent("Page 1");
    return writeRawPdf(path, twoPages(content, "<< /Font << /F1 6 0 R >> >>"));
}

} // namespace fixture
