#pragma once

#include <string_view>

namespace tapergcode {

// The one routine that turns operator or file text into a number. It never
// reports an error:
//  1. empty text (length 0) gives the default;
//  2. otherwise the text is read as a decimal number: optional blanks, an
//     optional sign, a mantissa of digits with at most one decimal separator
//     anywhere in it (a separator alone reads as 0), optionally E or e with
//     an optional sign and at least one digit, optional blanks, nothing else;
//  3. failing that, every character that is not one of "1234567890.eE+-"
//     or the decimal separator is dropped and the rest is read the same way
//     ("12mm" reads 12; "12,5mm" reads 12.5 with a decimal comma);
//  4. failing that too, the default is returned.
// A blank is the space character. A number too large for a double does not
// read (the default applies); one too small to be held reads as 0.
double LenientStrToFloat(std::string_view text, double defaultValue, std::string_view decimalSeparator);

// How a text was read by the rule above: as it stands (step 2), with
// characters dropped (step 3), or not at all, the default used (steps 1, 4).
enum class LenientReading { Clean, Dropped, Default };

struct LenientNumber {
    double Value;
    LenientReading How;
};

LenientNumber ReadLenientNumber(std::string_view text, double defaultValue, std::string_view decimalSeparator);

} // namespace tapergcode
