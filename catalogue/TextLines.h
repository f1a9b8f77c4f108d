#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a text at line breaks (CR LF, LF or CR). A final empty line after
// the last break does not count, so "a\n" is one line and "" is none, while
// "\n" is one empty line.
std::vector<std::string> SplitTextLines(std::string_view text);

// The inverse of SplitTextLines: lines joined by LF, with one more LF when
// the last line is empty, so that it is not lost on the way back.
std::string JoinTextLines(const std::vector<std::string>& lines);
