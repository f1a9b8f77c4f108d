#include "text/LenientStrToFloat.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace tapergcode {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// strtod in the "C" locale, so that the process's LC_NUMERIC never changes
// what a validated number text means.
double StrtodC(const std::string& text)
{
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
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

double LenientStrToFloat(std::string_view text, double defaultValue, std::string_view decimalSeparator)
{
    return ReadLenientNumber(text, defaultValue, decimalSeparator).Value;
}

LenientNumber ReadLenientNumber(std::string_view text, double defaultValue, std::string_view decimalSeparator)
{
    if (text.empty()) {
        return {defaultValue, LenientReading::Default};
    }
    if (decimalSeparator.empty()) {
        decimalSeparator = ".";
    }
    if (const auto value = ConvertDecimal(text, decimalSeparator)) {
        return {*value, LenientReading::Clean};
    }

    // Characters that are no part of a number are dropped; the regional
    // separator is kept as well as the point, so "12,5mm" reads 12.5 with a
    // decimal comma (and still 125 with a decimal point, where the comma is
    // no part of a number).
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(decimalSeparator)) {
            kept += decimalSeparator;
            i += decimalSeparator.size();
        } else {
            if (std::string_view("1234567890.eE+-").find(text[i]) != std::string_view::npos) {
                kept += text[i];
            }
            ++i;
        }
    }
    if (const auto value = ConvertDecimal(kept, decimalSeparator)) {
        return {*value, LenientReading::Dropped};
    }
    return {defaultValue, LenientReading::Default};
}

} // namespace tapergcode
