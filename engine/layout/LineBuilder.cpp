#include "LineBuilder.h"

#include "Accents.h"
#include "Bidi.h"
#include "Gutters.h"
#include "Majority.h"
#include "Rows.h"
#include "Unicode.h"
#include "WordGaps.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tet::layout {
namespace {

// Gaps (in ems) from which a blank is seen next to a CJK character, and
// between two CJK characters, which are written without blanks.
constexpr float cjkMixedGap = 0.6f;
constexpr float cjkGap = 1.0f;

// A glyph drawn again almost on top of the same glyph: a fake-bold copy.
bool isDuplicate(const Glyph &previous, const Glyph &g)
{
    return previous.c == g.c && std::fabs(g.originX - previous.originX) < std::min(0.5f * previous.box.width(), 0.2f * g.size)
           && std::fabs(g.originY - previous.originY) < 0.1f * g.size;
}

// Kashida and the replacement character stand for no letter of the text.
bool hasNoLetterValue(char32_t c)
{
    return c == 0x0640 || c == 0xFFFD;
}

// A footnote mark: a digit or reference symbol set smaller and raised.
bool isMark(const Glyph &g, float baseline, float size)
{
    constexpr std::u32string_view symbols = U"*\u2020\u2021\u00A7";
    const bool markCharacter = isDigit(g.c) || symbols.find(g.c) != std::u32string_view::npos
                               || (g.c >= 0x2070 && g.c <= 0x2079) || g.c == 0xB9 || g.c == 0xB2 || g.c == 0xB3;
    return markCharacter && g.size < 0.85f * size && g.originY < baseline - 0.2f * size;
}

// A footnote's mark is set tight against its text; a blank after it keeps
// the first word a word.
void setMarkApart(std::u32string &text)
{
    std::size_t end = 0;
    while (end < text.size() && !isLetter(text[end]) && !isBlank(text[end]))
        ++end;
    if (end > 0 && end < text.size() && isLetter(text[end]))
        text.insert(end, 1, U' ');
}

bool blankBetween(const Glyph &previous, const Glyph &g, bool cjkBefore, bool cjkAfter, bool blankGlyphBetween,
                  bool horizontal, float wordGap)
{
    if (!horizontal)
        return blankGlyphBetween;
    float gap = g.box.x0 - previous.box.x1;
    float size = std::max(previous.size, g.size);
    if (cjkBefore && cjkAfter)
        return gap > cjkGap * size;
    if (cjkBefore || cjkAfter)
        return gap > cjkMixedGap * size;
    // Letter spacing tells nothing about gaps next to punctuation or
    // figures (leader dots, numbers): there the wider gap never applies.
    if (!isLetter(previous.c) || !isLetter(g.c))
        wordGap = std::min(wordGap, usualWordGap);
    return blankGlyphBetween || gap > wordGap * size;
}

class LineAssembler {
public:
    LineAssembler(const PageText &page, bool horizontal, std::size_t glyphs, float wordGap = usualWordGap)
        : m_page(page), m_wordGap(wordGap)
    {
        m_line.horizontal = horizontal;
        m_line.text.reserve(glyphs);
    }

    // Adds the next glyph; a spacing accent over or under a letter, drawn
    // before or after it, is composed with that letter.
    void add(const Glyph &g)
    {
        if (isSpacingAccent(g.c)) {
            addAccent(g);
            return;
        }
        if (m_pendingAccent) {
            const Glyph &accent = *m_pendingAccent;
            m_pendingAccent = nullptr;
            const char32_t composed = overlap(accent, g) ? withAccent(g.c, accent.c) : 0;
            if (composed) {
                addCharacter(g, composed);
                return;
            }
            addCharacter(accent, accent.c);
        }
        addCharacter(g, g.c);
    }

    Line finish(float baseline)
    {
        if (m_pendingAccent)
            addCharacter(*m_pendingAccent, m_pendingAccent->c);
        return finishLine(baseline);
    }

    bool empty() const { return m_previous == nullptr && m_pendingAccent == nullptr; }

private:
    static bool overlap(const Glyph &accent, const Glyph &letter)
    {
        return std::min(accent.box.x1, letter.box.x1) - std::max(accent.box.x0, letter.box.x0)
               > 0.3f * accent.box.width();
    }

    void addAccent(const Glyph &g)
    {
        if (m_pendingAccent)
            addCharacter(*m_pendingAccent, m_pendingAccent->c);
        m_pendingAccent = nullptr;
        const char32_t composed = m_previous && !m_line.text.empty() && overlap(g, *m_previous)
                                      ? withAccent(m_line.text.back(), g.c)
                                      : 0;
        if (composed)
            m_line.text.back() = composed;
        else
            m_pendingAccent = &g;
    }

    void addCharacter(const Glyph &g, char32_t c)
    {
        if (isBlank(c)) {
            m_blankPending = m_previous != nullptr;
            return;
        }
        if (m_previous && isDuplicate(*m_previous, g))
            return;
        if (hasNoLetterValue(c)) {
            extendWord(g);
            return;
        }
        const bool cjk = isCjk(c);
        bool newWord = !m_previous || cjk || m_previousCjk;
        if (m_previous && blankBetween(*m_previous, g, m_previousCjk, cjk, m_blankPending, m_line.horizontal, m_wordGap)) {
            m_line.text += U' ';
            newWord = true;
        }
        if (!m_previous)
            m_first = &g;
        if (newWord)
            m_line.words.push_back({g.box.x0, g.box.x1});
        m_line.words.back().x1 = std::max(m_line.words.back().x1, g.box.x1);
        if (c >= 0xFB00)
            m_line.text += expandLigature(c);
        else
            m_line.text += c;
        m_previousCjk = cjk;
        m_size.add(g.size);
        if (isLetter(c)) {
            ++m_letters;
            m_boldLetters += g.font < m_page.fonts.size() && m_page.fonts[g.font].bold;
        }
        m_line.box.x0 = m_previous ? std::min(m_line.box.x0, g.box.x0) : g.box.x0;
        m_line.box.x1 = m_previous ? std::max(m_line.box.x1, g.box.x1) : g.box.x1;
        m_previous = &g;
        m_blankPending = false;
    }

    Line finishLine(float baseline)
    {
        m_line.size = m_size.value();
        m_line.baseline = baseline;
        m_line.box.y0 = baseline - 0.8f * m_line.size;
        m_line.box.y1 = baseline + 0.25f * m_line.size;
        m_line.bold = m_letters > 0 && m_boldLetters == m_letters;
        m_line.rightToLeft = isRightToLeftText(m_line.text);
        m_line.startsWithMark = !m_line.rightToLeft && isMark(*m_first, baseline, m_line.size);
        if (m_line.startsWithMark)
            setMarkApart(m_line.text);
        m_line.text = visualToLogical(m_line.text);
        return std::move(m_line);
    }

    // A connector drawn inside a word (kashida) or a glyph without a
    // character: it widens the word but writes nothing.
    void extendWord(const Glyph &g)
    {
        if (!m_previous)
            return;
        m_line.words.back().x1 = std::max(m_line.words.back().x1, g.box.x1);
        m_line.box.x1 = std::max(m_line.box.x1, g.box.x1);
        m_previous = &g;
        m_blankPending = false;
    }

    const PageText &m_page;
    const float m_wordGap;
    Line m_line;
    Majority m_size;
    const Glyph *m_previous = nullptr, *m_first = nullptr, *m_pendingAccent = nullptr;
    bool m_blankPending = false, m_previousCjk = false;
    int m_letters = 0, m_boldLetters = 0;
};

// The glyphs of a piece left to right. Each fragment keeps its own order,
// in which the letters of an expanded ligature may share or even reverse
// their pen positions; fragments are merged by pen position, so that words
// drawn one by one and fake-bold copies fall into place.
std::vector<const Glyph *> mergedGlyphs(const std::vector<Fragment> &piece)
{
    // A k-way merge through a heap of each fragment's next glyph; ties go to
    // the fragment that comes first in the piece.
    struct Head {
        float x;
        std::size_t fragment, glyph;
    };
    auto after = [](const Head &a, const Head &b) { return a.x > b.x || (a.x == b.x && a.fragment > b.fragment); };
    std::vector<Head> heads;
    heads.reserve(piece.size());
    std::size_t total = 0;
    for (std::size_t f = 0; f < piece.size(); ++f) {
        total += piece[f].end - piece[f].begin;
        if (piece[f].begin < piece[f].end)
            heads.push_back({piece[f].source->glyphs[piece[f].begin].originX, f, piece[f].begin});
    }
    std::make_heap(heads.begin(), heads.end(), after);
    std::vector<const Glyph *> glyphs;
    glyphs.reserve(total);
    while (!heads.empty()) {
        std::pop_heap(heads.begin(), heads.end(), after);
        Head &head = heads.back();
        const Fragment &fragment = piece[head.fragment];
        glyphs.push_back(&fragment.source->glyphs[head.glyph]);
        if (++head.glyph < fragment.end) {
            head.x = fragment.source->glyphs[head.glyph].originX;
            std::push_heap(heads.begin(), heads.end(), after);
        } else {
            heads.pop_back();
        }
    }
    return glyphs;
}

// A piece's baseline is that of its longest fragment: marks, bullets and
// figures turned in vertical writing sit a little off it.
float baselineOf(const std::vector<Fragment> &piece)
{
    return std::max_element(piece.begin(), piece.end(), [](const Fragment &a, const Fragment &b) {
               return a.end - a.begin < b.end - b.begin;
           })->baseline;
}

// The word gap of glyphs in reading order: judged from the gaps between the
// line's letters when it has no blank characters.
template <typename Glyphs>
float wordGapOf(const Glyphs &glyphs)
{
    std::vector<float> gaps;
    gaps.reserve(glyphs.size());
    const Glyph *previous = nullptr;
    for (const Glyph &g : glyphs) {
        if (isBlank(g.c))
            return usualWordGap;
        if (previous && isLetter(g.c) && isLetter(previous->c) && !isCjk(g.c) && !isCjk(previous->c))
            gaps.push_back((g.box.x0 - previous->box.x1) / std::max({previous->size, g.size, 1.0f}));
        previous = &g;
    }
    return wordGapThreshold(gaps);
}

// Glyph pointers as a range of glyphs.
struct Dereferenced {
    const std::vector<const Glyph *> &glyphs;
    struct Iterator {
        std::vector<const Glyph *>::const_iterator at;
        const Glyph &operator*() const { return **at; }
        Iterator &operator++()
        {
            ++at;
            return *this;
        }
        bool operator!=(const Iterator &other) const { return at != other.at; }
    };
    Iterator begin() const { return {glyphs.begin()}; }
    Iterator end() const { return {glyphs.end()}; }
    std::size_t size() const { return glyphs.size(); }
};

template <typename Glyphs>
void assemble(const PageText &page, const Glyphs &glyphs, float baseline, std::vector<Line> &lines)
{
    LineAssembler assembler(page, true, glyphs.size(), wordGapOf(glyphs));
    for (const Glyph &g : glyphs)
        assembler.add(g);
    if (!assembler.empty())
        lines.push_back(assembler.finish(baseline));
}

void addPiece(const PageText &page, const std::vector<Fragment> &piece, std::vector<Line> &lines)
{
    if (piece.size() == 1) {
        const Fragment &only = piece.front();
        const auto first = only.source->glyphs.begin();
        assemble(page, std::span(first + static_cast<long>(only.begin), first + static_cast<long>(only.end)),
                 only.baseline, lines);
        return;
    }
    const std::vector<const Glyph *> merged = mergedGlyphs(piece);
    assemble(page, Dereferenced{merged}, baselineOf(piece), lines);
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
            addPiece(page, piece, lines);
    }
    for (const TextLine &line : page.lines) {
        if (!isHorizontal(line))
            addOtherDirection(page, line, lines);
    }
    return lines;
}

} // namespace tet::layout
