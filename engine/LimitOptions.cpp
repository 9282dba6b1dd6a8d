/*
 * Parses the text of the memory and time options into numbers, refusing any value past its limit
 * instead of wrapping it. Both parsers share leadingNumber, which consumes digits from the front
 * of the view so that each caller then sees only what follows: a single unit letter for byte
 * counts, or a dot and a fraction for seconds.
 */
#include "LimitOptions.h"

#include <cstdint>
#include <limits>

namespace tet {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading digits of text as a number, consumed; nullopt when there are
// none or they pass limit.
std::optional<std::uint64_t> leadingNumber(std::string_view &text, std::uint64_t limit)
{
    if (text.empty() || !isDigit(text.front()))
        return std::nullopt;
    std::uint64_t value = 0;
    while (!text.empty() && isDigit(text.front())) {
        const auto digit = static_cast<std::uint64_t>(text.front() - '0');
        // Checks before multiplying, so value * 10 + digit never passes limit or wraps: with limit
        // 255, value 25 and digit 6, (255 - 6) / 10 is 24 and 25 > 24 refuses 256.
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
        text.remove_prefix(1);
    }
    return value;
}

int unitShift(char unit)
{
    switch (unit) {
    case 'k': case 'K': return 10;
    case 'm': case 'M': return 20;
    case 'g': case 'G': return 30;
    default: return -1;
    }
}

} // namespace

std::optional<std::size_t> parseByteCount(std::string_view text)
{
    const std::uint64_t limit = std::numeric_limits<std::size_t>::max();
    auto number = leadingNumber(text, limit);
    // More than one character after the digits is malformed, so "12KB" fails here and "12K" goes
    // on to the unit.
    if (!number || text.size() > 1)
        return std::nullopt;
    if (text.empty())
        return static_cast<std::size_t>(*number);
    const int shift = unitShift(text.front());
    // The shift is done only when it fits: "3G" becomes 3 << 30, and a number whose high bits the
    // shift would lose is refused.
    if (shift < 0 || *number > (limit >> shift))
        return std::nullopt;
    return static_cast<std::size_t>(*number << shift);
}

std::optional<std::chrono::milliseconds> parseSeconds(std::string_view text)
{
    constexpr std::uint64_t kYear = 365ull * 24 * 3600;
    auto whole = leadingNumber(text, kYear);
    if (!whole)
        return std::nullopt;
    std::uint64_t millis = *whole * 1000;
    if (!text.empty()) {
        if (text.front() != '.' || text.size() == 1)
            return std::nullopt;
        text.remove_prefix(1);
        // Each further digit counts a tenth as much, so "0.25" adds 200 and 50 for 250 ms; from
        // the fourth digit on scale is 0, so those digits are checked but add nothing.
        for (std::uint64_t scale = 100; !text.empty(); scale /= 10, text.remove_prefix(1)) {
            if (!isDigit(text.front()))
                return std::nullopt;
            millis += static_cast<std::uint64_t>(text.front() - '0') * scale;
        }
    }
    return std::chrono::milliseconds(static_cast<std::int64_t>(millis));
}

} // namespace tet
