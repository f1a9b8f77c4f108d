#include "text/TypedNumber.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tapergcode {

namespace {

struct UnitWord {
    std::string_view Word;
    WrittenUnit Unit;
    WrittenPer Per;
};

// Longest first, so that "mm/min" is never taken for "in" after "mm/m".
constexpr std::array UnitWords = {
    UnitWord{"mm/min", WrittenUnit::Millimetres, WrittenPer::Minute},
    UnitWord{"mm/rev", WrittenUnit::Millimetres, WrittenPer::Revolution},
    UnitWord{"in/min", WrittenUnit::Inches, WrittenPer::Minute},
    UnitWord{"in/rev", WrittenUnit::Inches, WrittenPer::Revolution},
    UnitWord{"inches", WrittenUnit::Inches, WrittenPer::None},
    UnitWord{"inch", WrittenUnit::Inches, WrittenPer::None},
    UnitWord{"ipm", WrittenUnit::Inches, WrittenPer::Minute},
    UnitWord{"ipr", WrittenUnit::Inches, WrittenPer::Revolution},
    UnitWord{"mm", WrittenUnit::Millimetres, WrittenPer::None},
    UnitWord{"in", WrittenUnit::Inches, WrittenPer::None},
    UnitWord{"\"", WrittenUnit::Inches, WrittenPer::None},
};

bool EndsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size()) {
        return false;
    }
    const std::string_view end = text.substr(text.size() - word.size());
    return std::equal(end.begin(), end.end(), word.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The number alone, its one decimal sign read as such: a text with one
// comma or one point and no other is read with that sign, letters dropped
// or not; any other text with the region's.
TypedNumber ReadBare(std::string_view text, double defaultValue, std::string_view separator)
{
    const auto commas = std::count(text.begin(), text.end(), ',');
    const auto points = std::count(text.begin(), text.end(), '.');
    const std::string_view lone = commas + points == 1 ? (commas == 1 ? "," : ".") : separator;
    TypedNumber typed{ReadLenientNumber(text, defaultValue, lone)};
    typed.LoneSeparator = lone != separator;
    return typed;
}

} // namespace

TypedNumber ReadTypedNumber(std::string_view text, double defaultValue, std::string_view decimalSeparator)
{
    const std::string_view trimmed = TrimEnd(text);
    for (const UnitWord& unit : UnitWords) {
        if (!EndsWithWord(trimmed, unit.Word)) {
            continue;
        }
        const std::string_view number = TrimEnd(trimmed.substr(0, trimmed.size() - unit.Word.size()));
        // "12mm" has a number before its unit; "mm" and "in" have none.
        const bool numberEnds = !number.empty() && (std::isdigit(static_cast<unsigned char>(number.back())) ||
                                                    number.back() == '.' || number.back() == ',');
        if (!numberEnds) {
            break;
        }
        TypedNumber typed = ReadBare(number, defaultValue, decimalSeparator);
        if (typed.Number.How == LenientReading::Clean) {
            typed.Unit = unit.Unit;
            typed.Per = unit.Per;
            return typed;
        }
        break;
    }
    return ReadBare(text, defaultValue, decimalSeparator);
}

} // namespace tapergcode
