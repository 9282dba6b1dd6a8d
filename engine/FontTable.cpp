#include "FontTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <string>

namespace tet {
namespace {

// Many embedded fonts carry no bold flag; their names still say it.
bool namesBoldFace(const std::string &name)
{
    for (const char *weight : {"Bold", "Black", "Heavy", "Semibold", "Demi"}) {
        if (name.find(weight) != std::string::npos)
            return true;
    }
    return false;
}

// Adobe's glyph list gives the pieces of tall brackets, braces and bars
// (parenlefttp, bracketrightex, ...) private-use codes from U+F8E5; these
// are the characters Unicode has for them since.
constexpr char32_t kFirstPiece = 0xF8E5;
constexpr std::array<char32_t, 26> kPieces = {
    0,      0x23D0, 0x23AF, 0x00AE, 0x00A9, 0x2122, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7,
    0x23A8, 0x23A9, 0x23AA, 0x23AE, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD};

char32_t withoutPrivateUse(char32_t c)
{
    if (c >= kFirstPiece && c < kFirstPiece + kPieces.size())
        c = kPieces[c - kFirstPiece];
    return c == 0 || lacksCharacter(c) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF ? 0 : c;
}

char32_t standardGlyph(std::string_view name)
{
    char buffer[64];
    if (name.empty() || name.size() >= sizeof buffer)
        return 0;
    name.copy(buffer, name.size());
    buffer[name.size()] = '\0';
    return static_cast<char32_t>(fz_unicode_from_glyph_name_strict(buffer));
}

// uniXXXX (one character only) and uXXXX to uXXXXXX.
char32_t hexGlyph(std::string_view name)
{
    std::string_view digits;
    if (name.size() == 7 && name.starts_with("uni"))
        digits = name.substr(3);
    else if (name.size() >= 5 && name.size() <= 7 && name.starts_with('u'))
        digits = name.substr(1);
    const auto isHex = [](char d) { return std::isxdigit(static_cast<unsigned char>(d)) != 0; };
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isHex))
        return 0;
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

// TeX's extension fonts name each size of a symbol after the symbol.
char32_t sizedGlyph(std::string_view name)
{
    constexpr std::string_view kSizes[] = {"Bigg", "bigg",  "Big",    "big", "display",
                                           "text", "widest", "wider", "wide"};
    for (std::string_view size : kSizes) {
        if (name.size() > size.size() && name.ends_with(size))
            return standardGlyph(name.substr(0, name.size() - size.size()));
    }
    return 0;
}

} // namespace

char32_t characterFromGlyphName(std::string_view name)
{
    name = name.substr(0, name.find('.'));
    if (name.find('_') != std::string_view::npos)  // a ligature of several characters
        return 0;
    for (auto lookup : {standardGlyph, hexGlyph, sizedGlyph}) {
        if (const char32_t c = withoutPrivateUse(lookup(name)))
            return c;
    }
    return 0;
}

FontTable::Known &FontTable::known(fz_context *ctx, fz_font *font)
{
    auto [it, added] = m_known.try_emplace(font);
    Known &known = it->second;
    if (!added)
        return known;
    known.index = static_cast<std::uint16_t>(std::min<std::size_t>(m_fonts.size(), 0xFFFF));
    known.advances.fill(std::numeric_limits<float>::quiet_NaN());
    std::string name = fz_font_name(ctx, font);
    const bool bold = fz_font_is_bold(ctx, font) != 0 || namesBoldFace(name);
    m_fonts.push_back({std::move(name), bold, fz_font_is_italic(ctx, font) != 0});
    return known;
}

char32_t FontTable::namedCharacter(fz_context *ctx, fz_font *font, int gid)
{
    auto [it, added] = m_named.try_emplace({font, gid}, 0xFFFD);
    if (!added || gid < 0)
        return it->second;
    // MuPDF makes up a number for a glyph without a name, which names no
    // character. It reads the name from the shared FreeType face unlocked,
    // so the lock is taken here: through the context's lock functions, as
    // fz_lock's debug form needs symbols only a debug MuPDF has.
    char name[64] = "";
    ctx->locks.lock(ctx->locks.user, FZ_LOCK_FREETYPE);
    fz_get_glyph_name(ctx, font, gid, name, sizeof name);
    ctx->locks.unlock(ctx->locks.user, FZ_LOCK_FREETYPE);
    if (const char32_t c = characterFromGlyphName(name))
        it->second = c;
    return it->second;
}

} // namespace tet
