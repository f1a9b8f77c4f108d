#pragma once

// The number formatter as it was first written, on printf's "%.17e": kept as
// the model the formatter is checked against. printf follows LC_NUMERIC, so
// this model is only right in the "C" locale the tests run in.

#include "generator/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tapergcode {

namespace reference {

struct PatternShape {
    int Decimals;      // digit places after the point
    int FixedDecimals; // of those, the ones always written ("0" places)
};

inline PatternShape ShapeOf(NumberPattern pattern)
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
inline constexpr int SignificantDigits = 18;

// Adds one unit in the last place of a string of decimal digits.
inline void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of |value| x 10^decimals, rounded half away from zero on the
// 18-significant-digit expansion.
inline std::string ScaledMagnitudeDigits(double magnitude, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", SignificantDigits - 1, magnitude);
    // text is "d.ddddddddddddddddde+XX"
    std::string digits;
    digits += text[0];
    digits.append(text + 2, SignificantDigits - 1);
    const int exponent = std::atoi(text + SignificantDigits + 2);

    const int kept = exponent + 1 + decimals; // digits left of the rounding place
    std::string scaled;
    bool roundUp = false;
    if (kept <= 0) {
        roundUp = kept == 0 && digits[0] >= '5';
    } else if (kept >= SignificantDigits) {
        scaled = digits + std::string(static_cast<std::size_t>(kept - SignificantDigits), '0');
    } else {
        scaled = digits.substr(0, static_cast<std::size_t>(kept));
        roundUp = digits[static_cast<std::size_t>(kept)] >= '5';
    }
    if (scaled.empty()) {
        scaled = "0";
    }
    if (roundUp) {
        IncrementDigits(scaled);
    }
    return scaled;
}

inline std::string FormatNumber(double value, NumberPattern pattern)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }

    const PatternShape shape = ShapeOf(pattern);
    std::string scaled = ScaledMagnitudeDigits(std::fabs(value), shape.Decimals);
    if (scaled.size() < static_cast<std::size_t>(shape.Decimals) + 1) {
        scaled.insert(0, static_cast<std::size_t>(shape.Decimals) + 1 - scaled.size(), '0');
    }

    const std::size_t pointAt = scaled.size() - static_cast<std::size_t>(shape.Decimals);
    std::string integerPart = scaled.substr(0, pointAt);
    std::string fraction = scaled.substr(pointAt);
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size() - 1));

    const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
    std::size_t written = fraction.find_last_not_of('0') + 1; // 0 when all zeros
    written = std::max(written, static_cast<std::size_t>(shape.FixedDecimals));
    fraction.resize(written);

    std::string text = (value < 0 && !isZero) ? "-" : "";
    text += integerPart;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

} // namespace reference

} // namespace tapergcode
