// How a program line is split for the editor's colours: each line of the
// table is written as its stretches, each stretch as [text:kind].
#include "toolpath/ProgramTokens.h"

#include <gtest/gtest.h>

#include <string>

namespace tapergcode {
namespace {

char Letter(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Plain:
        return '.';
    case TokenKind::Comment:
        return 'c';
    case TokenKind::WarningComment:
        return 'w';
    case TokenKind::BlockNumber:
        return 'n';
    case TokenKind::GCode:
        return 'g';
    case TokenKind::MCode:
        return 'm';
    case TokenKind::Axis:
        return 'a';
    case TokenKind::FeedSpindle:
        return 'f';
    case TokenKind::OtherWord:
        return 'o';
    case TokenKind::ProgramMark:
        return '%';
    case TokenKind::Unknown:
        return '?';
    }
    return '!';
}

std::string Stretches(std::string_view line, Controller controller)
{
    std::vector<ProgramToken> tokens;
    TokeniseProgramLine(line, controller, tokens);
    std::string shown;
    std::size_t covered = 0;
    for (const ProgramToken& token : tokens) {
        EXPECT_EQ(token.Begin, covered) << "a gap or an overlap in " << line;
        covered = token.Begin + token.Length;
        shown += "[" + std::string(line.substr(token.Begin, token.Length)) + ":" + Letter(token.Kind) + "]";
    }
    EXPECT_EQ(covered, line.size()) << "the stretches do not reach the end of " << line;
    return shown;
}

struct Case {
    const char* Line;
    Controller Dialect;
    const char* Expected;
};

TEST(ProgramTokensTest, EachWordHasTheColourOfWhatItDoes)
{
    const Case cases[] = {
        {"N10 G01 X29.3099 Z-1.5 F100", Controller::LinuxCNC,
         "[N10:n][ :.][G01:g][ :.][X29.3099:a][ :.][Z-1.5:a][ :.][F100:f]"},
        {"G2 X20 Z-10 R5", Controller::LinuxCNC, "[G2:g][ :.][X20:a][ :.][Z-10:a][ :.][R5:a]"},
        {"g0 x 31", Controller::LinuxCNC, "[g0:g][ :.][x 31:a]"},
        {"M03 S800 T0101", Controller::Fanuc, "[M03:m][ :.][S800:f][ :.][T0101:o]"},
        {"G01 U-2. W-1.", Controller::Fanuc, "[G01:g][ :.][U-2.:a][ :.][W-1.:a]"},
        // Comments, the warning the generator writes for a thin bar.
        {"(TAPER ROUGHING LOOP 1 )", Controller::LinuxCNC, "[(TAPER ROUGHING LOOP 1 ):c]"},
        {"(WARNING. BAR DIAMETER TOO SMALL FOR TAPER SELECTED)", Controller::LinuxCNC,
         "[(WARNING. BAR DIAMETER TOO SMALL FOR TAPER SELECTED):w]"},
        {"G0 X1 ; to the start", Controller::LinuxCNC, "[G0:g][ :.][X1:a][ :.][; to the start:c]"},
        // The tape marks and the program number.
        {"%", Controller::Fanuc, "[%:%]"},
        {"  % ", Controller::LinuxCNC, "[  % :%]"},
        {"O1000 (WORKED EXAMPLE)", Controller::Fanuc, "[O1000:%][ :.][(WORKED EXAMPLE):c]"},
        // LinuxCNC's O words name subroutines and loops, not the program.
        {"O100 SUB", Controller::LinuxCNC, "[O100:o][ :.][SUB:?]"},
        // Block skip, and Fanuc's numbered one.
        {"/G0 X5", Controller::LinuxCNC, "[/:.][G0:g][ :.][X5:a]"},
        {"/2 G0 X5", Controller::Fanuc, "[/2 :.][G0:g][ :.][X5:a]"},
        // What the control does not read is marked.
        {"G0 X1 ; no comment here", Controller::Fanuc,
         "[G0:g][ :.][X1:a][ :.][;:?][ :.][no:?][ :.][comment:?][ :.][here:?]"},
        {"G1 X5 (never closed", Controller::LinuxCNC, "[G1:g][ :.][X5:a][ :.][(never closed:?]"},
        {"G0 X\xC3\xA9", Controller::LinuxCNC, "[G0:g][ :.][X\xC3\xA9:?]"},
        // Parameters and expressions: the letter keeps its colour.
        {"G1 X#1 Z[#2+1]", Controller::LinuxCNC, "[G1:g][ :.][X:a][#1 :.][Z:a][[#2+1]:.]"},
        {"", Controller::LinuxCNC, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stretches(c.Line, c.Dialect), c.Expected) << c.Line;
    }
}

} // namespace
} // namespace tapergcode
