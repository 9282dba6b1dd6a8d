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
};

} // namespace tet
