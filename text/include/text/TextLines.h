#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tapergcode {

// Calls line(text) for every line of a text, breaks (CR LF, LF or CR) left
// out, until it returns false. A final empty line after the last break does
// not count, so "a\n" is one line and "" is none, while "\n" is one empty
// line. The one place where this project finds line breaks.
template <class Line> void ForEachTextLine(std::string_view text, Line line)
{
    std::size_t start = 0;
    while (start < text.size()) {
        // The next LF, then a CR before it: two searches bounded by the line,
        // where a search for either at once tests every byte against both.
        std::size_t end = std::min(text.find('\n', start), text.size());
        end = std::min(text.substr(0, end).find('\r', start), end);
        if (!line(text.substr(start, end - start))) {
            return;
        }
        start = end;
        if (start < text.size()) {
            start += (text[start] == '\r' && start + 1 < text.size() && text[start + 1] == '\n') ? 2 : 1;
        }
    }
}

// Splits a text at line breaks (CR LF, LF or CR). A final empty line after
// the last break does not count, so "a\n" is one line and "" is none, while
// "\n" is one empty line.
std::vector<std::string> SplitTextLines(std::string_view text);

// The inverse of SplitTextLines: lines joined by LF, with one more LF when
// the last line is empty, so that it is not lost on the way back.
std::string JoinTextLines(const std::vector<std::string>& lines);

// The lines an edit area shows: every line break separates two lines, so
// "a\n" is "a" and an empty line after it, and only an empty text has none.
// This is the program as the operator sees it, hand edits included.
std::vector<std::string> SplitAreaLines(std::string_view text);

// The inverse of SplitAreaLines: lines joined by LF.
std::string JoinAreaLines(const std::vector<std::string>& lines);

// The saved program file: every line followed by CR LF, the last one too,
// and nothing else (no byte-order mark, no header). Controllers and DNC
// links of every age read CR LF.
std::string ProgramFileText(const std::vector<std::string>& lines);

} // namespace tapergcode
