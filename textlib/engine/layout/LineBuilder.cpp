#include "LineBuilder.h"

#include "Bidi.h"
#include "Gutters.h"
#include "Majority.h"
#include "Rows.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>

namespace tet::layout {
namespace {

// Gaps (in ems) from which a blank is seen between glyphs: between letters
// of Latin-like scripts, next to a CJK character, and between two CJK
// characters, which are written without blanks.
constexpr float wordGap = 0.15f;
constexpr float cjkMixedGap = 0.6f;
constexpr float cjkGap = 1.0f;

// A glyph drawn again almost on top of the same glyph: a fake-bold copy.
bool isDuplicate(const Glyph &previous, const Glyph &g)
{
    return previous.c == g.c && std::fabs(g.originX - previous.originX) < std::min(0.5f * previous.box.width(), 0.2f * g.size)
           && std::fabs(g.originY - previous.originY) < 0.1f * g.size;
}

bool blankBetween(const Glyph &previous, const Glyph &g, bool cjkBefore, bool cjkAfter, bool blankGlyphBetween,
                  bool horizontal)
{
    if (!horizontal)
        return blankGlyphBetween;
    float gap = g.box.x0 - previous.box.x1;
    float size = std::max(previous.size, g.size);
    if (cjkBefore && cjkAfter)
        return gap > cjkGap * size;
    if (cjkBefore || cjkAfter)
        return gap > cjkMixedGap * size;
    return blankGlyphBetween || gap > wordGap * size;
}

class LineAssembler {
public:
    LineAssembler(const PageText &page, bool horizontal, std::size_t glyphs) : page_(page)
    {
        line_.horizontal = horizontal;
        line_.text.reserve(glyphs);
    }

    void add(const Glyph &g)
    {
        if (isBlank(g.c)) {
            blankPending_ = previous_ != nullptr;
            return;
        }
        if (previous_ && isDuplicate(*previous_, g))
            return;
        const bool cjk = isCjk(g.c);
        bool newWord = !previous_ || cjk || previousCjk_;
        if (previous_ && blankBetween(*previous_, g, previousCjk_, cjk, blankPending_, line_.horizontal)) {
            line_.text += U' ';
            newWord = true;
        }
        if (newWord)
            line_.words.push_back({g.box.x0, g.box.x1});
        line_.words.back().x1 = std::max(line_.words.back().x1, g.box.x1);
        if (g.c >= 0xFB00)
            line_.text += expandLigature(g.c);
        else
            line_.text += g.c;
        previousCjk_ = cjk;
        size_.add(g.size);
        if (isLetter(g.c)) {
            ++letters_;
            boldLetters_ += g.font < page_.fonts.size() && page_.fonts[g.font].bold;
        }
        line_.box.x0 = previous_ ? std::min(line_.box.x0, g.box.x0) : g.box.x0;
        line_.box.x1 = previous_ ? std::max(line_.box.x1, g.box.x1) : g.box.x1;
        previous_ = &g;
        blankPending_ = false;
    }

    Line finish(float baseline)
    {
        line_.size = size_.value();
        line_.baseline = baseline;
        line_.box.y0 = baseline - 0.8f * line_.size;
        line_.box.y1 = baseline + 0.25f * line_.size;
        line_.bold = letters_ > 0 && boldLetters_ == letters_;
        line_.text = visualToLogical(line_.text);
        return std::move(line_);
    }

    bool empty() const { return previous_ == nullptr; }

private:
    const PageText &page_;
    Line line_;
    Majority size_;
    const Glyph *previous_ = nullptr;
    bool blankPending_ = false, previousCjk_ = false;
    int letters_ = 0, boldLetters_ = 0;
};

// The glyphs of a piece left to right. Each fragment keeps its own order,
// in which the letters of an expanded ligature may share or even reverse
// their pen positions; fragments are merged by pen position, so that words
// drawn one by one and fake-bold copies fall into place.
std::vector<const Glyph *> mergedGlyphs(const std::vector<Fragment> &piece)
{
    std::vector<std::size_t> next(piece.size(), 0);
    std::vector<const Glyph *> glyphs;
    for (;;) {
        const Glyph *leftmost = nullptr;
        std::size_t from = 0;
        for (std::size_t f = 0; f < piece.size(); ++f) {
            const auto &source = piece[f].source->glyphs;
            std::size_t i = piece[f].begin + next[f];
            if (i < piece[f].end && (!leftmost || source[i].originX < leftmost->originX)) {
                leftmost = &source[i];
                from = f;
            }
        }
        if (!leftmost)
            return glyphs;
        glyphs.push_back(leftmost);
        ++next[from];
    }
}

void addPiece(const PageText &page, const std::vector<Fragment> &piece, float baseline, std::vector<Line> &lines)
{
    std::size_t glyphs = 0;
    for (const Fragment &fragment : piece)
        glyphs += fragment.end - fragment.begin;
    LineAssembler assembler(page, true, glyphs);
    if (piece.size() == 1) {
        const Fragment &only = piece.front();
        for (std::size_t i = only.begin; i < only.end; ++i)
            assembler.add(only.source->glyphs[i]);
    } else {
        for (const Glyph *g : mergedGlyphs(piece))
            assembler.add(*g);
    }
    if (!assembler.empty())
        lines.push_back(assembler.finish(baseline));
}

// Rotated or vertical text: the library's line as it is.
void addOtherDirection(const PageText &page, const TextLine &source, std::vector<Line> &lines)
{
    LineAssembler assembler(page, false, source.glyphs.size());
    for (const Glyph &g : source.glyphs)
        assembler.add(g);
    if (assembler.empty())
        return;
    Line line = assembler.finish(source.box.y1);
    line.box = source.box;
    lines.push_back(std::move(line));
}

} // namespace

std::vector<Line> buildLines(const PageText &page)
{
    std::vector<Line> lines;
    std::vector<Row> rows = buildRows(page);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto &piece : splitAtGutters(rows, i))
            addPiece(page, piece, rows[i].baseline, lines);
    }
    for (const TextLine &line : page.lines) {
        if (!isHorizontal(line))
            addOtherDirection(page, line, lines);
    }
    return lines;
}

} // namespace tet::layout
