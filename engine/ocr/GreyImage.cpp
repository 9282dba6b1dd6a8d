#include "GreyImage.h"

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

GreyImage GreyImage::halved() const
{
    GreyImage out;
    out.width = width / 2;
    out.height = height / 2;
    out.pixelsPerPoint = pixelsPerPoint / 2;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t *top = pixels.data() + static_cast<std::size_t>(2 * y) * width;
        const std::uint8_t *bottom = top + width;
        for (int x = 0; x < out.width; ++x) {
            const int sum = top[2 * x] + top[2 * x + 1] + bottom[2 * x] + bottom[2 * x + 1];
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
    return out;
}

} // namespace tet
