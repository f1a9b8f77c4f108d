#include "text/TextLines.h"

namespace tapergcode {

std::vector<std::string> SplitTextLines(std::string_view text)
{
    std::vector<std::string> lines;
    ForEachTextLine(text, [&](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines)
{
    std::string text = JoinAreaLines(lines);
    if (!lines.empty() && lines.back().empty()) {
        text += '\n';
    }
    return text;
}

std::vector<std::string> SplitAreaLines(std::string_view text)
{
    std::vector<std::string> lines = SplitTextLines(text);
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        lines.emplace_back();
    }
    return lines;
}

std::string JoinAreaLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    return text;
}

std::string ProgramFileText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace tapergcode
