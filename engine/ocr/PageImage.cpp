#include "PageImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tet {
namespace {

// Tesseract normalises each line's height before reading it, so pixels
// beyond what its page analysis needs only cost time: on the scanned
// development set 200 dpi reads the same words as 300 dpi in about three
// quarters of the time (small print of 7 pt included).
constexpr float Dpi = 200;
// About an A2 sheet at 300 dpi: recognition memory grows with the pixels.
constexpr double MaxPixels = 36e6;

float pixelsPerPointFor(const fz_rect &bounds)
{
    const float scale = Dpi / 72;
    const double area = double(bounds.x1 - bounds.x0) * double(bounds.y1 - bounds.y0) * scale * scale;
    return area > MaxPixels ? static_cast<float>(scale * std::sqrt(MaxPixels / area)) : scale;
}

} // namespace

// Only C objects live across the fz_try: MuPDF's errors longjmp.
std::optional<GreyImage> renderPageGrey(fz_context *ctx, fz_document *doc, int pageNumber, std::string *error)
{
    fz_page *page = nullptr;
    fz_pixmap *pixmap = nullptr;
    float pixelsPerPoint = 1;
    fz_var(page);
    fz_var(pixmap);
    fz_var(pixelsPerPoint);
    fz_try(ctx) {
        page = fz_load_page(ctx, doc, pageNumber - 1);
        pixelsPerPoint = pixelsPerPointFor(fz_bound_page(ctx, page));
        pixmap = fz_new_pixmap_from_page(ctx, page, fz_scale(pixelsPerPoint, pixelsPerPoint), fz_device_gray(ctx), 0);
    }
    fz_always(ctx) fz_drop_page(ctx, page);
    fz_catch(ctx) {
        *error = "Cannot draw page " + std::to_string(pageNumber) + " for text recognition: " + fz_caught_message(ctx);
        return std::nullopt;
    }
    GreyImage image;
    image.width = fz_pixmap_width(ctx, pixmap);
    image.height = fz_pixmap_height(ctx, pixmap);
    image.pixelsPerPoint = pixelsPerPoint;
    try {
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    } catch (...) {
        fz_drop_pixmap(ctx, pixmap);
        throw;
    }
    const unsigned char *samples = fz_pixmap_samples(ctx, pixmap);
    const std::ptrdiff_t stride = fz_pixmap_stride(ctx, pixmap);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * image.width, samples + y * stride, image.width);
    fz_drop_pixmap(ctx, pixmap);
    return image;
}

} // namespace tet
