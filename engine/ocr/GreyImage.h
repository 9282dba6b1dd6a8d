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
    // A row at which to cut the page into two parts with about as many
    // rows of ink each, cutting no line of text: the middle of the run of
    // rows without ink nearest to where half the inked rows lie above.
    // Nothing when the page has no ink, when that halfway row lies outside
    // `area`, or when every row of the area has ink.
    std::optional<int> inkHalvingGap(Band area) const;

private:
    // Whether the row has ink across a good part of its width, as a row of
    // text has; a speck of noise or the edge of a scan does not count.
    bool rowHasInk(int y) const;
};

} // namespace tet
