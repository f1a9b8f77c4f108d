#pragma once

#include <string>
#include <vector>

// The saved program file: every line followed by CR LF, the last one too,
// and nothing else (no byte-order mark, no header). Controllers and DNC
// links of every age read CR LF.
inline std::string ProgramFileText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}
