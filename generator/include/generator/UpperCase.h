#pragma once

#include <string>
#include <string_view>

namespace tapergcode {

// Upper-cases a header or footer line letter by letter: the letters a to z
// always become A to Z, so "t0101" becomes "T0101" whatever the locale, and
// every other letter follows the case rules of the process's locale
// (LC_CTYPE), so accented letters follow the operator's regional settings. Each character maps to
// one character, so the line keeps its length in characters; bytes that are
// not valid UTF-8 pass unchanged.
std::string UpperCaseLine(std::string_view line);

} // namespace tapergcode
