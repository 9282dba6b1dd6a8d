#pragma once

#include "Unicode.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tet::layout {

// FNV-1a over the lower-cased characters of a word, character by character.
class WordHash {
public:
    void add(char32_t c) { m_value = (m_value ^ toLower(c)) * 0x100000001b3ULL; }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

inline std::uint64_t hashOf(std::u32string_view word)
{
    WordHash hash;
    for (char32_t c : word)
        hash.add(c);
    return hash.value();
}

// A set of 64-bit word hashes with open addressing: inserting every word of
// every page must cost next to nothing.
class WordSet {
public:
    void insert(std::uint64_t hash)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        if (place(m_slots, keyOf(hash)))
            ++m_count;
    }

    bool contains(std::uint64_t hash) const
    {
        if (m_slots.empty())
            return false;
        const std::uint64_t key = keyOf(hash);
        for (std::size_t i = key & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i] == key)
                return true;
            if (m_slots[i] == empty)
                return false;
        }
    }

private:
    static constexpr std::uint64_t empty = 0;
    static std::uint64_t keyOf(std::uint64_t hash) { return hash == empty ? 1 : hash; }

    // Puts key into slots (a power of two in size, never full); false when
    // it was there already.
    static bool place(std::vector<std::uint64_t> &slots, std::uint64_t key)
    {
        for (std::size_t i = key & (slots.size() - 1);; i = (i + 1) & (slots.size() - 1)) {
            if (slots[i] == key)
                return false;
            if (slots[i] == empty) {
                slots[i] = key;
                return true;
            }
        }
    }

    void grow()
    {
        std::vector<std::uint64_t> bigger(m_slots.empty() ? 1024 : 2 * m_slots.size(), empty);
        for (std::uint64_t key : m_slots) {
            if (key != empty)
                place(bigger, key);
        }
        m_slots.swap(bigger);
    }

    std::vector<std::uint64_t> m_slots;
    std::size_t m_count = 0;
};

} // namespace tet::layout
