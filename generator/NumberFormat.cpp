#include "generator/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tapergcode {

namespace {

struct PatternShape {
    int Decimals;      // digit places after the point
    int FixedDecimals; // of those, the ones always written ("0" places)
};

PatternShape ShapeOf(NumberPattern pattern)
{
    switch (pattern) {
    case NumberPattern::Coordinate:
        return {4, 4};
    case NumberPattern::Clearance:
        return {4, 2};
    case NumberPattern::Feed:
        return {4, 0};
    case NumberPattern::FineCoordinate:
        return {5, 5};
    }
    return {4, 4};
}

// 18 significant digits, correctly rounded, the most a double needs to
// round-trip (17) plus one that settles the halves.
constexpr int SignificantDigits = 18;

// Room for the longest text: a sign, 309 integer digits of the largest
// double, one more from rounding up, the point and five decimals.
constexpr std::size_t MostCharacters = 320;

// Adds one unit in the last place of the decimal digits in [first, last);
// returns whether the carry ran out of the front (all nines).
bool IncrementDigits(char* first, char* last)
{
    for (char* digit = last; digit != first;) {
        --digit;
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    return true;
}

} // namespace

std::size_t FormatNumberTo(char* out, double value, NumberPattern pattern)
{
    const auto copy = [out](std::string_view text) {
        std::copy(text.begin(), text.end(), out);
        return text.size();
    };
    if (std::isnan(value)) {
        return copy("NAN");
    }
    if (std::isinf(value)) {
        return copy(value < 0 ? "-INF" : "INF");
    }
    const PatternShape shape = ShapeOf(pattern);
    const int decimals = shape.Decimals;

    // "d.ddddddddddddddddde+XX": the 18 significant digits and the exponent,
    // the same digits as printf's "%.17e", without the C locale's say.
    char expansion[40];
    const auto printed = std::to_chars(expansion, expansion + sizeof expansion, std::fabs(value),
                                       std::chars_format::scientific, SignificantDigits - 1);
    char digits[SignificantDigits];
    digits[0] = expansion[0];
    std::copy(expansion + 2, expansion + 1 + SignificantDigits, digits + 1);
    int exponent = 0;
    const char* exponentText = expansion + SignificantDigits + 2; // after "e"
    if (*exponentText == '+') {
        ++exponentText;
    }
    std::from_chars(exponentText, printed.ptr, exponent);

    // The digits of |value| x 10^decimals, rounded half away from zero on
    // the 18-digit expansion; nothing is multiplied in floating point.
    char scaledBuffer[MostCharacters];
    char* const scaled = scaledBuffer + 1;    // one place free in front for a carry
    const int kept = exponent + 1 + decimals; // digits left of the rounding place
    int length = 0;
    bool roundUp = false;
    if (kept <= 0) {
        roundUp = kept == 0 && digits[0] >= '5';
    } else if (kept >= SignificantDigits) {
        std::copy(digits, digits + SignificantDigits, scaled);
        std::fill(scaled + SignificantDigits, scaled + kept, '0');
        length = kept;
    } else {
        std::copy(digits, digits + kept, scaled);
        length = kept;
        roundUp = digits[kept] >= '5';
    }
    if (length == 0) {
        scaled[0] = '0';
        length = 1;
    }
    char* first = scaled;
    if (roundUp && IncrementDigits(scaled, scaled + length)) {
        *--first = '1';
        ++length;
    }
    // first[0, length) is |value| x 10^decimals: the last `decimals` digits
    // are the fraction, the rest (or "0") the integer part.
    const bool isZero = std::all_of(first, first + length, [](char c) { return c == '0'; });
    char* at = out;
    if (value < 0 && !isZero) {
        *at++ = '-';
    }
    const int integerDigits = length - decimals;
    char fraction[8];
    if (integerDigits <= 0) {
        *at++ = '0';
        std::fill(fraction, fraction - integerDigits, '0');
        std::copy(first, first + length, fraction - integerDigits);
    } else {
        char* integerStart = first;
        while (integerStart < first + integerDigits - 1 && *integerStart == '0') {
            ++integerStart;
        }
        at = std::copy(integerStart, first + integerDigits, at);
        std::copy(first + integerDigits, first + length, fraction);
    }
    int written = decimals;
    while (written > shape.FixedDecimals && fraction[written - 1] == '0') {
        --written;
    }
    if (written > 0) {
        *at++ = '.';
        at = std::copy(fraction, fraction + written, at);
    }
    return static_cast<std::size_t>(at - out);
}

std::string FormatNumber(double value, NumberPattern pattern)
{
    char text[MostCharacters];
    return std::string(text, FormatNumberTo(text, value, pattern));
}

void AppendNumber(std::string& line, double value, NumberPattern pattern)
{
    char text[MostCharacters];
    line.append(text, FormatNumberTo(text, value, pattern));
}

std::string FormatInteger(long long value)
{
    char text[24];
    return std::string(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text));
}

} // namespace tapergcode
