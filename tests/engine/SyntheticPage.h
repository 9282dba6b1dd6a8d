#pragma once

#include "layout/Layout.h"
#include "layout/PageText.h"

#include <QStringList>

#include <algorithm>

#include <string>
#include <vector>

// Small pages built by hand for the layout tests: every character advances
// by half the font size, so a line's extent follows from its text.
class SyntheticPage {
public:
    static constexpr float size = 10;
    static constexpr float advance = size / 2;

    SyntheticPage()
    {
        m_page.page = {0, 0, 612, 792};
        m_page.fonts = {{"Serif", false, false}, {"Serif-Bold", true, false}};
    }

    // One drawn run of text starting at x on baseline y.
    SyntheticPage &run(const QString &text, float x, float y, float fontSize = size, bool bold = false)
    {
        tet::layout::TextLine line;
        float pen = x;
        for (char32_t c : text.toStdU32String()) {
            line.glyphs.push_back(glyph(c, pen, y, fontSize, bold));
            pen += fontSize / 2;
        }
        line.box = {x, y - 0.8f * fontSize, pen, y + 0.2f * fontSize};
        m_page.lines.push_back(line);
        return *this;
    }

    // A line whose words are spread to fill x0..x1, as justified text is.
    SyntheticPage &justified(const QString &text, float x0, float x1, float y)
    {
        const QStringList words = text.split(' ');
        float letters = 0;
        for (const QString &word : words)
            letters += word.size() * advance;
        float gap = words.size() > 1 ? (x1 - x0 - letters) / (words.size() - 1) : 0;
        float pen = x0;
        for (const QString &word : words) {
            run(word, pen, y);
            pen += word.size() * advance + gap;
        }
        return *this;
    }

    // A paragraph set justified in a column from x, width wide, with its
    // first line indented by indent (negative: the others hang by that much).
    // Returns the baseline after its last line.
    float paragraph(const QString &text, float x, float y, float width, float indent = 0, float pitch = 12)
    {
        const QStringList words = text.split(' ');
        QStringList line;
        bool first = true;
        auto lineX = [&] { return x + (first ? std::max(indent, 0.0f) : std::max(-indent, 0.0f)); };
        auto flush = [&](bool last) {
            float x0 = lineX();
            if (last)
                run(line.join(' '), x0, y);
            else
                justified(line.join(' '), x0, x + width, y);
            line.clear();
            first = false;
            y += pitch;
        };
        for (const QString &word : words) {
            QStringList longer = line;
            longer << word;
            if (!line.isEmpty() && lineX() + longer.join(' ').size() * advance > x + width)
                flush(false);
            line << word;
        }
        flush(true);
        return y;
    }

    // Consecutive lines from y down at the given pitch, all starting at x.
    SyntheticPage &lines(const QStringList &texts, float x, float y, float pitch = 12)
    {
        for (const QString &text : texts) {
            run(text, x, y);
            y += pitch;
        }
        return *this;
    }

    const tet::layout::PageText &page() const { return m_page; }
    std::vector<tet::layout::TextLine> &drawn() { return m_page.lines; }

    // The paragraphs the layout finds, with line breaks as blanks.
    QStringList paragraphs(const tet::layout::Vocabulary &vocabulary = {}) const
    {
        QStringList out;
        for (const std::string &text : tet::layout::paragraphTexts(tet::layout::analysePage(m_page), vocabulary))
            out << QString::fromStdString(text).replace('\n', ' ');
        return out;
    }

private:
    static tet::layout::Glyph glyph(char32_t c, float x, float y, float fontSize, bool bold)
    {
        tet::layout::Glyph g;
        g.c = c;
        g.box = {x, y - 0.8f * fontSize, x + fontSize / 2, y + 0.2f * fontSize};
        g.size = fontSize;
        g.font = bold ? 1 : 0;
        g.originX = x;
        g.originY = y;
        return g;
    }

    tet::layout::PageText m_page;
};
