#include "settings/IniText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace tapergcode {

void ConfigureIni(CSimpleIniA& ini, std::string_view text)
{
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);
    ini.SetQuotes(true); // "  padded value  " keeps its blanks
    if (text.find('\0') == std::string_view::npos) {
        ini.LoadData(text.data(), text.size());
        return;
    }
    std::string lines(text);
    std::replace(lines.begin(), lines.end(), '\0', '\n');
    ini.LoadData(lines.data(), lines.size());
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

std::string SettingNote(const char* section, std::string_view key, std::string_view value, std::string_view why)
{
    // A damaged value is shown short.
    constexpr std::size_t MostShown = 40;
    const std::string shown =
        value.size() > MostShown ? std::string(value.substr(0, MostShown)) + "..." : std::string(value);
    std::string note;
    note.append("[").append(section).append("] ").append(key).append("=").append(shown).append(": ").append(why);
    return note;
}

} // namespace tapergcode
