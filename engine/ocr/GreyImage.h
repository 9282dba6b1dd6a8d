#pragma once

#include <cstdint>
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
};

} // namespace tet
