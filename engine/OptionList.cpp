/*
 * Splits an option list into a map from key to value in one pass. parse skips blanks, reads a key
 * up to "=", then reads either an unbraced value up to the next blank or a braced one through
 * readBracedValue. quote writes the escaped braced form that readBracedValue reads back.
 */
#include "OptionList.h"

namespace tet {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads a braced value starting just after its "{"; pos ends after the
// matching "}". False when the text ends first.
bool readBracedValue(std::string_view text, std::size_t &pos, std::string &value)
{
    // depth counts open braces, so an inner "{...}" is copied into the value, and only the brace
    // that matches the opening one ends it.
    int depth = 1;
    while (pos < text.size()) {
        char c = text[pos++];
        // A backslash escapes only a brace or another backslash; before any other character it is
        // kept as itself.
        if (c == '\\' && pos < text.size() && (text[pos] == '}' || text[pos] == '\\' || text[pos] == '{')) {
            value += text[pos++];
            continue;
        }
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            return true;
        value += c;
    }
    return false;
}

} // namespace

std::optional<OptionList> OptionList::parse(std::string_view text, std::string *error)
{
    OptionList list;
    std::size_t pos = 0;
    auto fail = [&](const std::string &why) -> std::optional<OptionList> {
        if (error)
            *error = "Malformed option list: " + why;
        return std::nullopt;
    };
    while (true) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        if (pos >= text.size())
            return list;
        std::size_t keyStart = pos;
        // The key stops at "=" or at a blank, so "a =1" is reported as an option with no value.
        while (pos < text.size() && text[pos] != '=' && !isBlank(text[pos]))
            ++pos;
        std::string key(text.substr(keyStart, pos - keyStart));
        if (pos >= text.size() || text[pos] != '=')
            return fail("option '" + key + "' has no value");
        ++pos;
        std::string value;
        if (pos < text.size() && text[pos] == '{') {
            ++pos;
            if (!readBracedValue(text, pos, value))
                return fail("unclosed brace in option '" + key + "'");
        } else {
            std::size_t valueStart = pos;
            while (pos < text.size() && !isBlank(text[pos]))
                ++pos;
            value = std::string(text.substr(valueStart, pos - valueStart));
        }
        // A repeated key keeps its last value.
        list.m_values[key] = value;
    }
}

std::string OptionList::value(const std::string &key) const
{
    auto it = m_values.find(key);
    return it == m_values.end() ? std::string() : it->second;
}

std::string OptionList::quote(std::string_view value)
{
    std::string quoted = "{";
    for (char c : value) {
        if (c == '}' || c == '\\' || c == '{')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "}";
}

} // namespace tet
