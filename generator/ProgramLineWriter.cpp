#include "ProgramLineWriter.h"

#include <charconv>
#include <cstdint>

int ParseBlockIncrement(std::string_view text)
{
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-') || text.starts_with('+')) {
            return 1;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1) {
        return 1;
    }
    return value;
}

ProgramLineWriter::ProgramLineWriter(bool numberLines, bool hideComments, std::string_view blockIncrementText)
    : NumberLines_(numberLines),
      HideComments_(hideComments),
      BlockIncrement_(ParseBlockIncrement(blockIncrementText)),
      NextBlockNumber_(BlockIncrement_)
{
}

void ProgramLineWriter::AddCodeLine(std::string_view text)
{
    if (!NumberLines_) {
        Lines_.emplace_back(text);
        return;
    }
    std::string line = "N" + FormatInteger(NextBlockNumber_) + " ";
    line += text;
    Lines_.push_back(std::move(line));
    NextBlockNumber_ += BlockIncrement_;
}

void ProgramLineWriter::AddCommentLine(std::string_view text)
{
    if (!HideComments_) {
        AddCodeLine(text);
    }
}

void ProgramLineWriter::AddMove(std::string_view word, double x, double z, NumberPattern pattern)
{
    std::string line(word);
    line += " X";
    line += FormatNumber(x, pattern);
    line += " Z";
    line += FormatNumber(z, pattern);
    AddCodeLine(line);
}
