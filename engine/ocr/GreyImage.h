#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tet {

// An 8-bit grey image, rows top to bottom without padding.
struct GreyImage {
    int width = 0, height = 0;
    float pixelsPerPoint = 1;
    std::vector<std::uint8_t> pixels;

    // The image turned clockwise by quarterTurns times 90 degrees.
    GreyImage turnedClockwise(int quarterTurns) const;

    // Whether any pixel is dark enough to be part of a letter; a page
    // without one has nothing to recognise.
    bool hasInk() const;

    // Rows top to top + height - 1.
    struct Band {
        int top = 0, height = 0;
    };
    // The band of `rows` rows within `area` (fewer on a shorter area) that
    // holds the most rows with ink, the topmost of equals, widened to the
    // blank rows around it so that no line of text is cut; nothing when no
    // row of the area has ink.
    std::optional<Band> inkiestBand(int rows, Band area) const;
    // Rows at which to cut the page into `parts` parts with about as many
    // rows of ink each, cutting no line of text, top to bottom: for each
    // share of the inked rows, the middle of the widest run of blank rows
    // (a gap between paragraphs rather than lines) within minRows / 2 of
    // where that share lies above. No part is lower than minRows:
    // a share that lies nearer than that to the last cut or the page's
    // bottom gets no cut, so a page whose ink lies within a few lines gets
    // none.
    std::vector<int> inkCuts(int parts, int minRows) const;

private:
    std::optional<int> widestGapNear(int row, int reach, Band area, const std::vector<int> &inkByRow) const;
    int inkIn(int y) const;
    // Whether a row with this many ink pixels has ink across a good part of
    // its width, as a row of text has; a speck of noise or the edge of a
    // scan does not count.
    bool isInkedRow(int ink) const;
    bool rowHasInk(int y) const { return isInkedRow(inkIn(y)); }
    // Whether a row with this many ink pixels has no ink but a speck or
    // two: a row through a small list number, or through the end of a
    // skewed line, is not blank.
    bool isBlankRow(int ink) const;
};

} // namespace tet
