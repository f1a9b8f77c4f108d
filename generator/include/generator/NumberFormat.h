#pragma once

#include <cstddef>
#include <string>

namespace tapergcode {

// The four ways a number is written into a program. Each fixes how many
// decimals are written and how many of them may be dropped when they are
// trailing zeros:
//   Coordinate      "####0.0000"   always 4 decimals: every X and Z of a
//                                  move, and the values of the comments;
//                                  0.1 micrometre or 0.00001 in is below any
//                                  lathe's resolution.
//   Clearance       "####0.00##"   2 to 4 decimals: clearances and depths of
//                                  cut in the information comments, which
//                                  read like the operator typed them.
//   Feed            "####0.####"   0 to 4 decimals: the feed word (F250,
//                                  F0.15), as controllers print it.
//   FineCoordinate  "####0.00000"  always 5 decimals: the finishing cut of
//                                  the taper, where the surface that mates
//                                  with the spindle or socket is made.
enum class NumberPattern { Coordinate, Clearance, Feed, FineCoordinate };

// The only routine that writes a non-integer number into a program.
//
// Rounding: the value's decimal expansion, correctly rounded to 18
// significant digits, is rounded half away from zero to the pattern's
// decimals. Deciding on 18 digits rather than on the binary value makes
// values typed as halves behave as typed: 0.01405 is stored just below the
// half but gives 0.0141, as 0.03125 gives 0.0313. Near a half the decision
// is made on those decimal digits; elsewhere (almost every coordinate) the
// scaled value is rounded directly, where it provably gives the same digits.
//
// A value that rounds to zero is written without a sign. The integer part is
// never widened or cut, values of 1e18 and more included (written in full,
// without exponent). The decimal sign is always a point: G-code knows no
// other, whatever the regional settings. Not-a-number is written "NAN" and
// the infinities "INF" and "-INF".
std::string FormatNumber(double value, NumberPattern pattern);

// The same text written at `out` (room for 320 characters), returning its
// length; and appended to a line. Neither allocates for the number itself,
// and neither depends on the process's locale.
std::size_t FormatNumberTo(char* out, double value, NumberPattern pattern);
void AppendNumber(std::string& line, double value, NumberPattern pattern);

// Integers in lines (block numbers, pass numbers): plain decimal with a
// leading "-" when negative.
std::string FormatInteger(long long value);
void AppendInteger(std::string& out, long long value);

} // namespace tapergcode
