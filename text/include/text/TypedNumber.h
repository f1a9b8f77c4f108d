#pragma once

#include "text/LenientStrToFloat.h"

#include <string_view>

namespace tapergcode {

// A unit the operator wrote after a number: "12mm", "12 mm", "0.5in",
// "0.5 inch", "0.5\"", and for a feed "0.1mm/rev", "100 mm/min", "4 ipm".
enum class WrittenUnit { None, Millimetres, Inches };
enum class WrittenPer { None, Minute, Revolution };

// A number as the operator typed it, read before the lenient filter has
// its say:
//  - a text with exactly one decimal sign, a comma or a point, reads that
//    sign as the decimal sign whatever the region's is ("1,5" is 1.5 under
//    an English region, "1.5" is 1.5 under a German one, "0,4x" 0.4 with
//    the letter dropped); a text with both, or several, is read by the
//    lenient filter with the region's;
//  - a unit after the number is taken off and returned, the number read
//    as above. A unit after a text that is no number is left in place, so
//    the lenient filter reads the whole text.
struct TypedNumber {
    LenientNumber Number;
    WrittenUnit Unit = WrittenUnit::None;
    WrittenPer Per = WrittenPer::None;
    bool LoneSeparator = false; // read with a decimal sign other than the region's
};

TypedNumber ReadTypedNumber(std::string_view text, double defaultValue, std::string_view decimalSeparator);

} // namespace tapergcode
