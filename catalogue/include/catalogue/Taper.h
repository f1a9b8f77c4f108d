#pragma once

#include <string>

namespace tapergcode {

// One catalogue entry. Dimensions are always millimetres and diameters,
// whatever unit the catalogue line used; the generator converts its own copy
// to the program's unit and X mode.
struct taper {
    double Length = 0.0;
    double SmallDiameter = 0.0;
    double LargeDiameter = 0.0;
    std::string Name;
    bool InchesInFile = false; // the catalogue line gave inches (shown to the operator in them)
};

// The entry the catalogue holds when Tapers.csv is missing: a Morse taper
// No. 3 shank from 79 mm below the gauge plane to 5 mm above it. Its three
// numbers are also the defaults of the numeric columns of the file.
inline constexpr double BuiltInLength = 84.0;
inline constexpr double BuiltInSmallDiameter = 19.86019;
inline constexpr double BuiltInLargeDiameter = 24.07615;
inline constexpr const char* BuiltInName = "MT3 Taper Definition File Missing";

inline taper BuiltInTaper()
{
    return taper{BuiltInLength, BuiltInSmallDiameter, BuiltInLargeDiameter, BuiltInName};
}

} // namespace tapergcode
