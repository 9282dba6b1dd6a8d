#include "RecognisedPage.h"

#include "layout/Unicode.h"

#include <algorithm>
#include <cmath>

namespace tet {
namespace {

// Font size per point of a line's reach from ascent to descent: tall letters
// and descenders span about nine tenths of the em in common text faces.
constexpr float SizePerReach = 1.1f;

// A turn of the image plane about its centre.
class Turn {
public:
    Turn(float angle, float centreX, float centreY)
        : m_cos(std::cos(angle)), m_sin(std::sin(angle)), m_cx(centreX), m_cy(centreY)
    {
    }
    float x(float px, float py) const { return m_cx + m_cos * (px - m_cx) - m_sin * (py - m_cy); }
    float y(float px, float py) const { return m_cy + m_sin * (px - m_cx) + m_cos * (py - m_cy); }

private:
    float m_cos, m_sin, m_cx, m_cy;
};

float medianSlope(const std::vector<RecognisedLine> &lines)
{
    std::vector<float> slopes;
    for (const RecognisedLine &line : lines) {
        const float dx = line.baselineX1 - line.baselineX0;
        if (dx > 0)
            slopes.push_back(std::atan2(line.baselineY1 - line.baselineY0, dx));
    }
    if (slopes.empty())
        return 0;
    auto middle = slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2);
    std::nth_element(slopes.begin(), middle, slopes.end());
    return *middle;
}

class LineMaker {
public:
    // reach: the line's ascent and descent, in pixels, as the page's lines
    // of about its size agree on it.
    LineMaker(const Turn &level, float pointsPerPixel, const RecognisedLine &line, float reach)
        : m_level(level), m_scale(pointsPerPixel)
    {
        const float midX = (line.baselineX0 + line.baselineX1) / 2;
        const float midY = (line.baselineY0 + line.baselineY1) / 2;
        m_baseline = level.y(midX, midY) * m_scale;
        m_size = SizePerReach * reach * m_scale;
    }

    layout::TextLine make(const RecognisedLine &line)
    {
        for (const RecognisedWord &word : line.words) {
            if (word.symbols.empty())
                continue;
            if (m_out.glyphs.empty() && line.words.size() > 1 && isMisreadBullet(line, word)) {
                add(U'\u2022', levelX(word.symbols.front().box).first, levelX(word.symbols.front().box).second);
                continue;
            }
            const float start = levelX(word.symbols.front().box).first;
            if (!m_out.glyphs.empty() && wantsBlank(word))
                add(U' ', m_out.glyphs.back().box.x1, start);
            addWord(word);
        }
        if (!m_out.glyphs.empty()) {
            m_out.box = {m_out.glyphs.front().box.x0, m_baseline - 0.8f * m_size, m_out.glyphs.back().box.x1,
                         m_baseline + 0.25f * m_size};
        }
        return std::move(m_out);
    }

private:
    // The symbol's left and right edge once the page is level, in points.
    std::pair<float, float> levelX(const layout::Box &box) const
    {
        const float centre = m_level.x((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2) * m_scale;
        const float half = box.width() / 2 * m_scale;
        return {centre - half, centre + half};
    }

    bool wantsBlank(const RecognisedWord &next) const
    {
        const char32_t before = m_out.glyphs.back().c;
        const char32_t after = next.symbols.front().text.empty() ? U' ' : next.symbols.front().text.front();
        return !(layout::isCjk(before) && layout::isCjk(after));
    }

    // A symbol's box holds its ink only, and the two letters of "oo" or
    // "rr" may share one box. Each symbol gets the span from midway after
    // the previous one to midway before the next, as a glyph's advance
    // does, so that neither the gap beside a narrow "1" nor a shared box
    // reads as a word break or as a letter drawn twice.
    void addWord(const RecognisedWord &word)
    {
        std::vector<std::pair<float, float>> spans;
        for (const RecognisedSymbol &symbol : word.symbols)
            spans.push_back(levelX(symbol.box));
        float start = spans.front().first;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            float end = i + 1 < spans.size() ? (spans[i].second + spans[i + 1].first) / 2 : spans[i].second;
            end = std::max(end, start);
            addSymbol(word.symbols[i].text, start, end);
            start = end;
        }
    }

    void addSymbol(const std::u32string &text, float x0, float x1)
    {
        if (text.empty())
            return;
        const float step = (x1 - x0) / static_cast<float>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            add(text[i], x0 + step * static_cast<float>(i), x0 + step * static_cast<float>(i + 1));
    }

    void add(char32_t c, float x0, float x1)
    {
        layout::Glyph glyph;
        glyph.c = c;
        glyph.box = {x0, m_baseline - 0.8f * m_size, std::max(x0, x1), m_baseline + 0.25f * m_size};
        glyph.size = m_size;
        glyph.originX = x0;
        glyph.originY = m_baseline;
        m_out.glyphs.push_back(glyph);
    }

    const Turn &m_level;
    float m_scale;
    float m_baseline = 0;
    float m_size = 0;
    layout::TextLine m_out;
};

// Recognition measures each line's ascent and descent anew, and a line
// without tall letters or descenders comes out smaller than its neighbours.
// The layout would take such lines for another font size and part them
// from their paragraph, so each line gets the median reach of the lines
// within a few per cent of its own.
std::vector<float> agreedReaches(const std::vector<RecognisedLine> &lines)
{
    constexpr float Tolerance = 0.18f;
    std::vector<float> own, agreed;
    for (const RecognisedLine &line : lines)
        own.push_back(line.ascent + line.descent);
    for (float reach : own) {
        std::vector<float> near;
        for (float other : own) {
            if (std::fabs(other - reach) <= Tolerance * reach)
                near.push_back(other);
        }
        auto middle = near.begin() + static_cast<std::ptrdiff_t>(near.size() / 2);
        std::nth_element(near.begin(), middle, near.end());
        agreed.push_back(*middle);
    }
    return agreed;
}

} // namespace

bool isMisreadBullet(const RecognisedLine &line, const RecognisedWord &word)
{
    // What recognition makes of a round bullet.
    static const std::u32string misreadings = U"e\u00A2*\u00A9\u00AE\u00B0o\u00B7\u2022";
    if (word.symbols.size() != 1 || word.symbols.front().text.size() != 1
        || misreadings.find(word.symbols.front().text.front()) == std::u32string::npos)
        return false;
    const layout::Box &ink = word.symbols.front().box;
    const float run = line.baselineX1 - line.baselineX0;
    const float slope = run > 0 ? (line.baselineY1 - line.baselineY0) / run : 0;
    const float baseline = line.baselineY0 + slope * ((ink.x0 + ink.x1) / 2 - line.baselineX0);
    // A bullet floats above the baseline, round and no taller than a small
    // letter; the letters among its misreadings stand on the baseline.
    const float lift = baseline - ink.y1;
    return lift > 0.08f * line.ascent && ink.height() < 0.75f * line.ascent && ink.width() < 1.6f * ink.height()
           && ink.height() < 1.6f * ink.width();
}

layout::PageText pageTextFrom(const RecognisedPage &recognised)
{
    const float scale = 1 / recognised.pixelsPerPoint;
    layout::PageText page;
    page.page = {0, 0, recognised.width * scale, recognised.height * scale};
    page.fonts.push_back({"recognised", false, false});
    const Turn level(-medianSlope(recognised.lines), recognised.width / 2, recognised.height / 2);
    const std::vector<float> reaches = agreedReaches(recognised.lines);
    for (std::size_t i = 0; i < recognised.lines.size(); ++i) {
        const RecognisedLine &line = recognised.lines[i];
        layout::TextLine out = LineMaker(level, scale, line, reaches[i]).make(line);
        if (!out.glyphs.empty())
            page.lines.push_back(std::move(out));
    }
    return page;
}

} // namespace tet
