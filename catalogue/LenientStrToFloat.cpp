/*
 * Reads a number from loosely typed text and returns the caller's default when none can be made of
 * it. The text is first tried whole; if that fails, characters that cannot belong to a number are
 * dropped and the rest is tried once more. Each try rebuilds the number with a plain point before
 * strtod converts it in a fixed locale.
 */
#include "LenientStrToFloat.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod in the "C" locale, so that the process's LC_NUMERIC never changes
// what a validated number text means.
double StrtodC(const std::string& text)
{
    // Made once, on first use, and kept for the life of the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, cLocale);
}

std::optional<double> ConvertDecimal(std::string_view text, std::string_view separator)
{
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
    };

    std::string normalized = "0"; // "0" ahead of the mantissa lets ".5" and "." read
    skipBlanks();
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        normalized.insert(normalized.begin(), text[at]);
        ++at;
    }

    std::size_t mantissaLength = 0;
    bool seenSeparator = false;
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            normalized += text[at];
            ++at;
        } else if (!seenSeparator && text.substr(at).starts_with(separator)) {
            normalized += '.';
            seenSeparator = true;
            at += separator.size();
        } else {
            break;
        }
        // The separator counts too, so a lone one reads as 0; a second one ends the mantissa and
        // fails the end-of-text check below.
        ++mantissaLength;
    }
    if (mantissaLength == 0) {
        return std::nullopt;
    }

    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        normalized += 'e';
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            normalized += text[at];
            ++at;
        }
        std::size_t exponentDigits = 0;
        while (at < text.size() && IsDigit(text[at])) {
            normalized += text[at];
            ++at;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }

    skipBlanks();
    if (at != text.size()) {
        return std::nullopt;
    }

    const double value = StrtodC(normalized);
    // 1e999 overflows to infinity and is refused; a value too small to hold is not.
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

double LenientStrToFloat(std::string_view text, double defaultValue, std::string_view decimalSeparator)
{
    if (text.empty()) {
        return defaultValue;
    }
    // An empty separator would match anywhere without using up a character.
    if (decimalSeparator.empty()) {
        decimalSeparator = ".";
    }
    if (const auto value = ConvertDecimal(text, decimalSeparator)) {
        return *value;
    }

    // With a point as separator, "12.5 mm" is cut to "12.5" and reads, but "3 inches" keeps its e
    // as "3e", lacks exponent digits and gives the default.
    std::string kept;
    for (const char c : text) {
        if (std::string_view("1234567890.eE+-").find(c) != std::string_view::npos) {
            kept += c;
        }
    }
    if (const auto value = ConvertDecimal(kept, decimalSeparator)) {
        return *value;
    }
    return defaultValue;
}
