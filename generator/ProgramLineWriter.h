#pragma once

#include "NumberFormat.h"

#include <string>
#include <string_view>
#include <vector>

// Reads the block increment from its edit text: a signed 32-bit decimal
// integer, optional sign and digits only. Anything else, and values below 1,
// give 1.
int ParseBlockIncrement(std::string_view text);

// Owns every line of one program run: block numbers, hidden comments and the
// text of every move. Lines are held without line ends and only appended.
class ProgramLineWriter {
public:
    ProgramLineWriter(bool numberLines, bool hideComments, std::string_view blockIncrementText);

    // Appends a code line, with the next block number when numbering is on.
    void AddCodeLine(std::string_view text);

    // Appends a comment line (text with its parentheses), numbered like a
    // code line; appends nothing and takes no number while comments are
    // hidden, so the code lines stay numbered without gaps.
    void AddCommentLine(std::string_view text);

    // Appends "<word> X<x> Z<z>", for example "G01 X-0.0500 Z-0.5000".
    void AddMove(std::string_view word, double x, double z, NumberPattern pattern = NumberPattern::Coordinate);

    const std::vector<std::string>& Lines() const { return Lines_; }
    std::vector<std::string> TakeLines() { return std::move(Lines_); }

private:
    bool NumberLines_;
    bool HideComments_;
    // 64 bits, so a huge increment on a long program can never overflow;
    // such numbers are simply written as they are.
    long long BlockIncrement_;
    long long NextBlockNumber_;
    std::vector<std::string> Lines_;
};
