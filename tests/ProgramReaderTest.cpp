#include "toolpath/ProgramReader.h"

#include <gtest/gtest.h>

#include <string>

namespace tapergcode {

namespace {

struct ExpectedMove {
    std::size_t Line;
    MoveKind Kind;
    ToolPoint Start;
    ToolPoint End;
    bool StartKnown = true;
};

struct ReaderCase {
    const char* Name;
    const char* Text;
    std::vector<ExpectedMove> Moves;
    std::vector<std::string> NotedWords = {};
    ReaderAssumptions Assumptions = {};
};

void PrintTo(const ReaderCase& c, std::ostream* os)
{
    *os << c.Name;
}

constexpr MoveKind R = MoveKind::Rapid;
constexpr MoveKind F = MoveKind::Feed;

class ProgramReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(ProgramReaderTest, ReadsMovesAndNotes)
{
    const ReaderCase& c = GetParam();
    const ReadProgramResult result = ReadProgram(c.Text, c.Assumptions);
    ASSERT_EQ(result.Moves.size(), c.Moves.size());
    for (std::size_t i = 0; i < c.Moves.size(); ++i) {
        const ToolMove& move = result.Moves[i];
        const ExpectedMove& expected = c.Moves[i];
        EXPECT_EQ(move.Line, expected.Line) << "move " << i;
        EXPECT_EQ(move.Kind, expected.Kind) << "move " << i;
        EXPECT_NEAR(move.Start.X, expected.Start.X, 1e-9) << "move " << i;
        EXPECT_NEAR(move.Start.Z, expected.Start.Z, 1e-9) << "move " << i;
        EXPECT_NEAR(move.End.X, expected.End.X, 1e-9) << "move " << i;
        EXPECT_NEAR(move.End.Z, expected.End.Z, 1e-9) << "move " << i;
        EXPECT_EQ(move.StartKnown, expected.StartKnown) << "move " << i;
    }
    std::vector<std::string> noted;
    for (const ReaderNote& note : result.Notes) {
        noted.push_back(note.Word);
    }
    EXPECT_EQ(noted, c.NotedWords);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramReaderTest,
    testing::Values(
        ReaderCase{"ModalMotionContinuesTheLastMove",
                   "G00 X10 Z2\nG01 Z-5\nX12 Z-6\n",
                   {{0, R, {10, 2}, {10, 2}, false}, {1, F, {10, 2}, {10, -5}}, {2, F, {10, -5}, {12, -6}}}},
        ReaderCase{"BlockNumbersAndCommentsAreSkipped",
                   "N10 G0 X4 Z1 (not X99)\nN20 G1 X2 Z0 ; Z-99 neither\n(G0 X50 Z50)\n",
                   {{0, R, {4, 1}, {4, 1}, false}, {1, F, {4, 1}, {2, 0}}}},
        ReaderCase{"RadiusModeDoublesX",
                   "G8\nG0 X5 Z0\nG1 X4 Z-1\nG7 X4 Z-2\n",
                   {{1, R, {10, 0}, {10, 0}, false}, {2, F, {10, 0}, {8, -1}}, {3, F, {8, -1}, {4, -2}}}},
        ReaderCase{"InchesAreConverted",
                   "G20 G0 X1 Z0.5\nG21 G1 X20 Z0\n",
                   {{0, R, {25.4, 12.7}, {25.4, 12.7}, false}, {1, F, {25.4, 12.7}, {20, 0}}}},
        ReaderCase{"TheFormsModesApplyUntilTheProgramSetsItsOwn",
                   "G0 X1 Z1\n",
                   {{0, R, {2 * 25.4, 25.4}, {2 * 25.4, 25.4}, false}},
                   {},
                   {false, false, true}},
        ReaderCase{"WordsNotDrawnAreNoted",
                   "M3 S800\nT0101\nG0 X0 Z0\nG2 X2 Z-1 I1 K0\nG1 X3 Z-2\nG28\n",
                   {{2, R, {0, 0}, {0, 0}, false}, {4, F, {2, -1}, {3, -2}}},
                   {"M3", "T0101", "G2", "G28"}},
        ReaderCase{"IncrementalMovesMoveTheToolUndrawn",
                   "G0 X10 Z0\nG91 G1 X-2 Z-1\nG90 G1 X6 Z-4\n",
                   {{0, R, {10, 0}, {10, 0}, false}, {2, F, {8, -1}, {6, -4}}},
                   {"G91"}},
        ReaderCase{"JunkIsNotedAndTheRestRead",
                   "G0 X1 Z1 @@ #5\nX\nG1 X2 Z0\n",
                   {{0, R, {1, 1}, {1, 1}, false}, {2, F, {1, 1}, {2, 0}}},
                   {"@@", "#5", "X"}},
        ReaderCase{"LowerCaseSpacesInWordsAndEveryLineEnd",
                   "g0 x 1.5 z -2\r\ng1 x.5 z+0\rg1 X-.25 Z-1",
                   {{0, R, {1.5, -2}, {1.5, -2}, false}, {1, F, {1.5, -2}, {0.5, 0}}, {2, F, {0.5, 0}, {-0.25, -1}}}},
        ReaderCase{"AnUnclosedCommentRunsToTheLineEnd",
                   "G0 X1 Z1 (comment X5\nG1 X2 Z0\n",
                   {{0, R, {1, 1}, {1, 1}, false}, {1, F, {1, 1}, {2, 0}}}},
        ReaderCase{"APositionWithoutMotionIsNoted", "X1 Z2\nG0 X3 Z4\n", {{1, R, {1, 2}, {3, 4}, true}}, {"X"}},
        ReaderCase{"FanucTapeMarksProgramNumberAndForeignWords",
                   "%\nO1000 (MT 3)\nG21 G99 G8\nG00 X30. Z1.\nG01 X29. Z0.\n%\n",
                   {{3, R, {30, 1}, {30, 1}, false}, {4, F, {30, 1}, {29, 0}}},
                   {"G8"},
                   {true, true, true, Controller::Fanuc}},
        ReaderCase{"NumbersBeyondAnyLatheAreNoted",
                   "G0 X1e5 Z1\nG0 X99999999999 Z0\n",
                   {{0, R, {1, 1}, {1, 1}, false}, {1, R, {1, 1}, {1, 0}}},
                   {"e5", "X99999999999"}}),
    [](const testing::TestParamInfo<ReaderCase>& test) { return std::string(test.param.Name); });

TEST(ProgramReaderTest, FeedModeSpindleSpeedAndPassComments)
{
    const ReadProgramResult result = ReadProgram("M3 S800\n"
                                                 "G95 F0.1\n"
                                                 "(Face Roughing Loop 1 )\n"
                                                 "G0 X10 Z1\n"
                                                 "(Face Roughing Loop 2 )\n"
                                                 "G1 X0 Z1\n"
                                                 "(Taper Roughing Loop 1 )\n"
                                                 "G96 S120 G1 X10 Z0\n"
                                                 "G20 G94 F2 G1 Z-1\n",
                                                 {});
    ASSERT_EQ(result.Moves.size(), 4u);
    EXPECT_EQ(result.Moves[1].FeedUnit, FeedMode::PerRevolution);
    EXPECT_DOUBLE_EQ(result.Moves[1].Feed, 0.1);
    EXPECT_DOUBLE_EQ(result.Moves[1].SpindleRpm, 800);
    EXPECT_DOUBLE_EQ(result.Moves[2].SpindleRpm, 0) << "constant surface speed: no one spindle speed";
    EXPECT_EQ(result.Moves[3].FeedUnit, FeedMode::PerMinute);
    EXPECT_DOUBLE_EQ(result.Moves[3].Feed, 2 * 25.4);
    ASSERT_EQ(result.Passes.size(), 2u);
    EXPECT_EQ(result.Passes[0].Cycle, "Face");
    EXPECT_EQ(result.Passes[0].Passes, 2);
    EXPECT_EQ(result.Passes[1].Cycle, "Taper");
    EXPECT_EQ(result.Notes.size(), 1u) << "M3";
    EXPECT_EQ(result.LineCount, 9u);

    ReaderAssumptions fanuc;
    fanuc.Dialect = Controller::Fanuc;
    const ReadProgramResult fanucFeeds = ReadProgram("G99 F0.2\nG00 X1. Z1.\nG98 G01 X2. F100.\n", fanuc);
    ASSERT_EQ(fanucFeeds.Moves.size(), 2u);
    EXPECT_EQ(fanucFeeds.Moves[0].FeedUnit, FeedMode::PerRevolution);
    EXPECT_EQ(fanucFeeds.Moves[1].FeedUnit, FeedMode::PerMinute);
    EXPECT_DOUBLE_EQ(fanucFeeds.Moves[1].Feed, 100);
}

TEST(ProgramReaderTest, AnyBytesReadWithoutThrowingInOnePass)
{
    std::string bytes;
    for (int i = 0; i < 200000; ++i) {
        bytes += static_cast<char>((i * 7919) % 256);
    }
    const ReadProgramResult result = ReadProgram(bytes, {});
    EXPECT_GT(result.Notes.size(), 0u);
    EXPECT_GT(result.LineCount, 0u);
}

} // namespace

} // namespace tapergcode
