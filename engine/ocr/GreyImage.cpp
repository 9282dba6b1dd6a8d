#include "GreyImage.h"

#include <algorithm>

namespace tet {

GreyImage GreyImage::turnedClockwise(int quarterTurns) const
{
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0)
        return *this;
    GreyImage out;
    out.pixelsPerPoint = pixelsPerPoint;
    out.width = turns == 2 ? width : height;
    out.height = turns == 2 ? height : width;
    out.pixels.resize(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int tx = x, ty = y;
            if (turns == 1) {
                tx = height - 1 - y;
                ty = x;
            } else if (turns == 2) {
                tx = width - 1 - x;
                ty = height - 1 - y;
            } else {
                tx = y;
                ty = width - 1 - x;
            }
            out.pixels[static_cast<std::size_t>(ty) * out.width + tx] = pixels[static_cast<std::size_t>(y) * width + x];
        }
    }
    return out;
}

bool GreyImage::hasInk() const
{
    // Paper tints, light backgrounds and faint scanner noise stay above it.
    constexpr std::uint8_t InkLevel = 160;
    return std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t level) { return level < InkLevel; });
}

} // namespace tet
