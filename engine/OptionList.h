#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tet {

// An engine option list: blank-separated key=value pairs. A value may be
// wrapped in braces, inside which "\}" and "\\" stand for "}" and "\", so
// a value can hold blanks, braces or any other character. An unbraced value
// runs to the next blank. Nested braces are kept as part of the value
// ("searchpath={{a b}}" gives "{a b}").
class OptionList {
public:
    // nullopt when the text is malformed (a key without "=", an open brace
    // that is never closed); the error text says where.
    static std::optional<OptionList> parse(std::string_view text, std::string *error = nullptr);

    bool has(const std::string &key) const { return m_values.count(key) != 0; }
    std::string value(const std::string &key) const;

    // Wraps a value in braces with the escapes above, so that parse() gives
    // it back unchanged whatever it holds.
    static std::string quote(std::string_view value);

private:
    std::map<std::string, std::string> m_values;
};

} // namespace tet
