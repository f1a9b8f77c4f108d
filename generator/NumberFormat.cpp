#include "generator/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// Writes the decimals of `fraction` (below 10^decimals), trailing zeros
// dropped down to the pattern's fixed places, after a point when any is left.
char* AppendFraction(char* at, std::uint64_t fraction, PatternShape shape)
{
    char digits[8];
    for (int place = shape.Decimals; place-- > 0;) {
        digits[place] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    int written = shape.Decimals;
    while (written > shape.FixedDecimals && digits[written - 1] == '0') {
        --written;
    }
    if (written > 0) {
        *at++ = '.';
        at = std::copy(digits, digits + written, at);
    }
    return at;
}

// The common case, without the 18-digit expansion: |value| x 10^decimals
// below 2^31, and not within 1e-6 of a half. The product is then within
// 1.2e-7 of the exact one (half a unit in its last place) and the 18-digit
// expansion within 1.1e-8, so both round to the same whole number as the
// product does. Returns nullptr where the slow path must decide.
char* FormatFarFromHalf(char* out, double value, PatternShape shape)
{
    constexpr double Powers[] = {1, 10, 100, 1000, 10000, 100000};
    const double power = Powers[shape.Decimals];
    const double scaled = std::fabs(value) * power;
    if (!(scaled < 2147483648.0)) {
        return nullptr;
    }
    const double whole = std::floor(scaled);
    const double part = scaled - whole; // exact (Sterbenz): whole is 0 or at least scaled / 2
    if (std::fabs(part - 0.5) <= 1e-6) {
        return nullptr;
    }
    const auto rounded = static_cast<std::uint64_t>(whole) + (part > 0.5 ? 1 : 0);
    char* at = out;
    if (value < 0 && rounded != 0) {
        *at++ = '-';
    }
    const auto units = static_cast<std::uint64_t>(power);
    at = std::to_chars(at, at + 12, rounded / units).ptr;
    return AppendFraction(at, rounded % units, shape);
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
    if (char* end = FormatFarFromHalf(out, value, shape)) {
        return static_cast<std::size_t>(end - out);
    }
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
    std::string text;
    AppendInteger(text, value);
    return text;
}

void AppendInteger(std::string& out, long long value)
{
    char text[24];
    out.append(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text));
}

} // namespace tapergcode
