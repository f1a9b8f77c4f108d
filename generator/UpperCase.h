#pragma once

#include <string>
#include <string_view>

// Upper-cases a header or footer line letter by letter, by the case rules of
// the process's locale (LC_CTYPE), so "t0101" becomes "T0101" and accented
// letters follow the operator's regional settings. Each character maps to
// one character, so the line keeps its length in characters; bytes that are
// not valid UTF-8 pass unchanged.
std::string UpperCaseLine(std::string_view line);
