#pragma once

#include "generator/Controller.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tapergcode {

// What a stretch of a program line is, as an editor colours it.
enum class TokenKind : std::uint8_t {
    Plain,          // spaces, block skip, parameter expressions
    Comment,        // "(...)", or ";" to the line's end where the control reads it
    WarningComment, // a comment that starts with WARNING
    BlockNumber,    // N10
    GCode,          // G01
    MCode,          // M30
    Axis,           // X, Z, U, W and the arc words I, K, R
    FeedSpindle,    // F, S
    OtherWord,      // any other word the control knows (T0101, P2)
    ProgramMark,    // a "%" line, a program number O1000
    Unknown,        // what the control does not read: a letter it does not know, a letter without a number,
                    // an unclosed comment, a character out of place
};

struct ProgramToken {
    std::size_t Begin = 0;
    std::size_t Length = 0;
    TokenKind Kind = TokenKind::Plain;
};

// Splits one line (without its line end) into the stretches an editor
// colours, for the controller whose words it reads. The stretches follow
// one another and cover every byte of the line; `into` is cleared first.
// Words are read as the toolpath check reads them: a letter, optional
// spaces, a signed number.
void TokeniseProgramLine(std::string_view line, Controller dialect, std::vector<ProgramToken>& into);

} // namespace tapergcode
