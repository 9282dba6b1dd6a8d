#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tet {

// The values of the "maxmemory" and "pagetimeout" open options.

// Bytes: digits, then optionally K, M or G (binary units, either case).
// nullopt when malformed or beyond size_t.
std::optional<std::size_t> parseByteCount(std::string_view text);

// Seconds: digits with an optional fraction ("60", "0.25"), to the
// millisecond. nullopt when malformed or beyond a year.
std::optional<std::chrono::milliseconds> parseSeconds(std::string_view text);

} // namespace tet
