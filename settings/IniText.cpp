#include "IniText.h"

#include <charconv>
#include <cstdint>

void ConfigureIni(CSimpleIniA& ini, std::string_view text)
{
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);
    ini.SetQuotes(true); // "  padded value  " keeps its blanks
    ini.LoadData(text.data(), text.size());
}

std::optional<int> WholeNumber(const char* text)
{
    std::string_view digits(text);
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return value;
}

// SimpleIni strips blanks around a value and one pair of enclosing quotes;
// quoting every value that would lose something that way brings it back
// exactly.
std::string StoredForm(const std::string& value)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const bool padded = !value.empty() && (isBlank(value.front()) || isBlank(value.back()));
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return (padded || quoted) ? "\"" + value + "\"" : value;
}

