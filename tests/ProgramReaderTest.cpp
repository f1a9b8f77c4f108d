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
    // Where reading stops (1-based line) and words of the reason; 0 when it
    // reads to the end.
    std::size_t StoppedAtLine = 0;
    const char* Reason = "";
    ReaderAssumptions Assumptions = {};
};

void PrintTo(const ReaderCase& c, std::ostream* os)
{
    *os << c.Name;
}

constexpr MoveKind R = MoveKind::Rapid;
constexpr MoveKind F = MoveKind::Feed;

ReaderAssumptions Fanuc()
{
    ReaderAssumptions fanuc;
    fanuc.Dialect = Controller::Fanuc;
    return fanuc;
}

ReaderAssumptions Of(Controller controller)
{
    ReaderAssumptions assumptions;
    assumptions.Dialect = controller;
    return assumptions;
}

class ProgramReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(ProgramReaderTest, ReadsMovesAndStopsWhereItCannotFollow)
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
    if (c.StoppedAtLine == 0) {
        EXPECT_FALSE(result.StoppedAt) << result.StoppedAt->Word << ": " << result.StoppedAt->Reason;
    } else {
        ASSERT_TRUE(result.StoppedAt);
        EXPECT_EQ(result.StoppedAt->Line + 1, c.StoppedAtLine) << result.StoppedAt->Reason;
        EXPECT_NE(result.StoppedAt->Reason.find(c.Reason), std::string::npos) << result.StoppedAt->Reason;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramReaderTest,
    testing::Values(
        ReaderCase{"ModalMotionContinuesTheLastMove",
                   "G00 X10 Z2 F1\nG01 Z-5\nX12 Z-6\nM30\n",
                   {{0, R, {10, 2}, {10, 2}, false}, {1, F, {10, 2}, {10, -5}}, {2, F, {10, -5}, {12, -6}}}},
        ReaderCase{"BlockNumbersAndCommentsAreSkipped",
                   "N10 G0 X4 Z1 F1 (not X99)\nN20 G1 X2 Z0 ; Z-99 neither\n(G0 X50 Z50)\nM2\n",
                   {{0, R, {4, 1}, {4, 1}, false}, {1, F, {4, 1}, {2, 0}}}},
        ReaderCase{"RadiusModeDoublesX",
                   "G8 F1\nG0 X5 Z0\nG1 X4 Z-1\nG7 X4 Z-2\nM2\n",
                   {{1, R, {10, 0}, {10, 0}, false}, {2, F, {10, 0}, {8, -1}}, {3, F, {8, -1}, {4, -2}}}},
        ReaderCase{"InchesAreConverted",
                   "G20 G0 X1 Z0.5 F1\nG21 G1 X20 Z0\nM2\n",
                   {{0, R, {25.4, 12.7}, {25.4, 12.7}, false}, {1, F, {25.4, 12.7}, {20, 0}}}},
        ReaderCase{"TheFormsModesApplyUntilTheProgramSetsItsOwn",
                   "G0 X1 Z1\nM2\n",
                   {{0, R, {2 * 25.4, 25.4}, {2 * 25.4, 25.4}, false}},
                   0,
                   "",
                   {false, false, true}},
        ReaderCase{"PassiveWordsAndTheProgramEnd",
                   "G18 G40 G54 G64 P0.01 M3 S800 T1 M6 M8\nG4 P1.5\nG0 X0 Z0 F1\nG1 X3 Z-2\nM30\nG0 X99 Z99\n",
                   {{2, R, {0, 0}, {0, 0}, false}, {3, F, {0, 0}, {3, -2}}}},
        ReaderCase{"IncrementalMovesFromAKnownPosition",
                   "G0 X10 Z0 F1\nG91 G1 X-2 Z-1\nG90 G1 X6 Z-4\nM2\n",
                   {{0, R, {10, 0}, {10, 0}, false}, {1, F, {10, 0}, {8, -1}}, {2, F, {8, -1}, {6, -4}}}},
        ReaderCase{"CoordinateSettingShiftsTheRest",
                   // G92 X40 Z10 at X20 Z0: later coordinates are 20 less on X, 10 less on Z.
                   "G0 X20 Z0 F1\nG92 X40 Z10\nG1 X30 Z0\nG92.1\nG1 X10\nM2\n",
                   {{0, R, {20, 0}, {20, 0}, false}, {2, F, {20, 0}, {10, -10}}, {4, F, {10, -10}, {10, -10}}}},
        ReaderCase{"ReturnToReferenceRapidsToItsPointThenLosesThePosition",
                   "G0 X31 Z1\nG28 X0 Z-40\nG0 X31 Z-79\nM2\n",
                   {{0, R, {31, 1}, {31, 1}, false}, {1, R, {31, 1}, {0, -40}}},
                   3,
                   "a move from the home position (G28)"},
        ReaderCase{"LowerCaseSpacesInWordsAndEveryLineEnd",
                   "g0 x 1.5 z -2 f1\r\ng1 x.5 z+0\rg1 X-.25 Z-1\nm2",
                   {{0, R, {1.5, -2}, {1.5, -2}, false}, {1, F, {1.5, -2}, {0.5, 0}}, {2, F, {0.5, 0}, {-0.25, -1}}}},
        ReaderCase{"FanucIncrementsUAndWAndCoordinateSetting",
                   "%\nO1000 (MT 3)\nG21 G99 F0.1\nG00 X30. Z1.\nG00 U-31.\nG50 X62. Z-79.\nG00 X31.\nM30\n%\n",
                   {{3, R, {30, 1}, {30, 1}, false}, {4, R, {30, 1}, {-1, 1}}, {6, R, {-1, 1}, {-32, 1}}},
                   0,
                   "",
                   Fanuc()},
        ReaderCase{"FanucNumbersWithoutAPointAreThousandths",
                   "G21 G98 F100.\nG00 X30. Z1.\nG01 X50 Z-2.\nM30\n",
                   {{1, R, {30, 1}, {30, 1}, false}, {2, F, {30, 1}, {0.05, -2}}},
                   0,
                   "",
                   Fanuc()},
        ReaderCase{"ProgramsEndAtTheirEnd", "G0 X1 Z1\nM2\nG0 X0 Z0\n", {{0, R, {1, 1}, {1, 1}, false}}},
        ReaderCase{"MachNumbersWithoutAPointAreWholeUnits",
                   "G21 G94 F100.\nG00 X30 Z1\nG01 X40. Z-2\nM30\n",
                   {{1, R, {30, 1}, {30, 1}, false}, {2, F, {30, 1}, {40, -2}}},
                   0,
                   "",
                   Of(Controller::Mach)},
        ReaderCase{"AReturnAtTheEndIsFollowedToIt",
                   "G0 X31. Z1.\nG28 U0 W0\nM30\n",
                   {{0, R, {31, 1}, {31, 1}, false}, {1, R, {31, 1}, {31, 1}}},
                   0,
                   "",
                   Fanuc()},
        ReaderCase{"TheProgramsOwnToolOffsetsAndWorkOffset",
                   "G54\nT1 M6 G43 H1\nG0 X31 Z1\nG54\nT1 M6 G43\nG0 X20\nM2\n",
                   {{2, R, {31, 1}, {31, 1}, false}, {5, R, {31, 1}, {20, 1}}}},
        ReaderCase{"TheProgramsOwnCuttingEdge",
                   "T1 D1\nG0 X31 Z1\nD1\nG0 X20\nM30\n",
                   {{1, R, {31, 1}, {31, 1}, false}, {3, R, {31, 1}, {20, 1}}},
                   0,
                   "",
                   Of(Controller::Siemens)},
        ReaderCase{
            "BlendingWithinTheFinishingAllowance", "G64 P0.02\nG0 X31 Z1\nM2\n", {{1, R, {31, 1}, {31, 1}, false}}}),
    [](const testing::TestParamInfo<ReaderCase>& test) { return std::string(test.param.Name); });

// Every word a control reads that the check cannot model, and every line a
// control refuses: reading stops there, and nothing after it is drawn.
INSTANTIATE_TEST_SUITE_P(
    Stops, ProgramReaderTest,
    testing::Values(
        ReaderCase{"IncrementalRapidThroughThePart",
                   "G0 X31 Z-79\nG91\nG00 X-31.0\nG00 X31.0\nG90\nM2\n",
                   {{0, R, {31, -79}, {31, -79}, false}, {2, R, {31, -79}, {0, -79}}, {3, R, {0, -79}, {31, -79}}}},
        ReaderCase{"ParametersAndExpressions",
                   "G0 X31 Z-79\n#1=0\nG00 X#1 Z-40\n",
                   {{0, R, {31, -79}, {31, -79}, false}},
                   2,
                   "parameters"},
        ReaderCase{
            "Expression", "G0 X31 Z-79\nG00 X[0] Z-40\n", {{0, R, {31, -79}, {31, -79}, false}}, 2, "expressions"},
        ReaderCase{"CannedCycle",
                   "G0 X31 Z1\nG71 P1 Q2 U0.5 W0.1 D1\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "canned cycles"},
        ReaderCase{"FanucTurningCycleG90",
                   "G00 X31. Z1.\nG90 G21 G7 G94\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "turning cycle",
                   Fanuc()},
        ReaderCase{"FanucFaceCycle",
                   "G00 X31. Z1.\nG94 X-1.6 Z0.\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "turning cycle",
                   Fanuc()},
        ReaderCase{"CompensationWithNoNose", "G0 X31 Z1\nG42\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "tool table"},
        // Two codes of one modal group: LinuxCNC and grbl refuse the line
        // (rs274: "Two g codes used from same modal group"); where no manual
        // at hand says, the check does not follow it.
        ReaderCase{"TwoDistanceModes",
                   "G0 X31 Z1\nG90 G91 X1 Z1\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "refuses two G codes of one modal group"},
        ReaderCase{"OneMotionCodeTwice",
                   "G0 X31 Z1\nG1 G1 X30 F1\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "refuses two G codes of one modal group"},
        ReaderCase{"DwellAndReturn",
                   "G0 X31 Z1\nG4 P1 G28\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "refuses two G codes of one modal group"},
        ReaderCase{"FanucTwoFeedModes",
                   "G00 X31. Z1.\nG98 G99\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "may refuse the line or take the last",
                   Fanuc()},
        ReaderCase{"SubprogramCall", "G0 X31 Z1\nM98 P1000\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "subprogram"},
        ReaderCase{"LinuxCncOWords", "G0 X31 Z1\no100 sub\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "subroutines"},
        ReaderCase{"AnotherTool", "T0101\nG0 X31 Z1\nT0202\n", {{1, R, {31, 1}, {31, 1}, false}}, 3, "one tool"},
        ReaderCase{"ExponentIsNoNumber", "G0 X31 Z1\nG0 X1e308 Z1\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "E words"},
        ReaderCase{"BeyondAnyLathe", "G0 X31 Z1\nG0 X99999999999 Z0\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "beyond"},
        ReaderCase{
            "FeedRateZeroAtAFeedMove", "G0 X31 Z1\nG1 X20\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "feed rate of 0"},
        ReaderCase{"NegativeFeedRate", "G0 X31 Z1\nF-100\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "negative feed"},
        ReaderCase{"NestedComment", "G0 X31 Z1 (a (b) c)\n", {}, 1, "comment inside a comment"},
        ReaderCase{"UnclosedComment", "G0 X31 Z1 (comment X5\n", {}, 1, "unclosed comment"},
        ReaderCase{"StrayNumbers", "G0 X31 Z1\n1 1 1\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "character"},
        ReaderCase{"LetterWithoutNumber", "G0 X31 Z1\nX\n", {{0, R, {31, 1}, {31, 1}, false}}, 2, "without a number"},
        ReaderCase{"PositionWithoutMotion", "X1 Z2\nG0 X3 Z4\n", {}, 1, "no motion code"},
        ReaderCase{"SemicolonOnFanuc", "G00 X31. Z1.;\n", {}, 1, "character", Fanuc()},
        ReaderCase{"ArcOutsideTheLathesPlane",
                   "G0 X31 Z1 F1\nG17 G2 X20 Z0 R10\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "ZX plane"},
        ReaderCase{"ArcRadiusTooSmall",
                   "G0 X20 Z0 F1\nG2 X40 Z-20 R1\n",
                   {{0, R, {20, 0}, {20, 0}, false}},
                   2,
                   "does not reach"},
        ReaderCase{"ArcEndOffItsCircle",
                   "G0 X20 Z0 F1\nG2 X30 Z-5 I0 K-4\n",
                   {{0, R, {20, 0}, {20, 0}, false}},
                   2,
                   "not on its circle"},
        // Moves the check cannot place: from a position only the machine
        // knows, with offsets other than the program's own, or along a path
        // the control may leave.
        ReaderCase{"AMoveFromAStoredPosition",
                   "G0 X31 Z1\nG28.1\nG28\nG0 X31 Z-10\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   4,
                   "home position (G28)"},
        ReaderCase{"AMoveFromTheSecondReference",
                   "G0 X31 Z1\nG30\nG0 X20 Z0\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   3,
                   "home position (G30)"},
        ReaderCase{"AnotherToolsLengthOffset", "T1 M6\nG43 H7\nG0 X31 Z1\n", {}, 2, "other than the tool's own"},
        ReaderCase{"ToolLengthOffsetCancelledAfterMoves",
                   "T1 M6 G43\nG0 X31 Z1\nG49\nG0 X20\n",
                   {{1, R, {31, 1}, {31, 1}, false}},
                   3,
                   "tool length offset cancelled"},
        ReaderCase{"SiemensOffsetsSwitchedOff",
                   "T1 D1\nG0 X31 Z1\nD0\n",
                   {{1, R, {31, 1}, {31, 1}, false}},
                   3,
                   "switched off (D0)",
                   Of(Controller::Siemens)},
        ReaderCase{"SiemensAnotherCuttingEdge",
                   "T1 D1\nG0 X31 Z1\nD2\n",
                   {{1, R, {31, 1}, {31, 1}, false}},
                   3,
                   "another cutting edge",
                   Of(Controller::Siemens)},
        ReaderCase{"AFirstToolCallAfterMoves",
                   "G0 X31 Z1\nT1 M6\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "a tool called after moves"},
        ReaderCase{"SiemensWorkOffsetAfterMoves",
                   "G0 X31 Z1\nG54\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "work offset chosen after moves",
                   Of(Controller::Siemens)},
        ReaderCase{"BlendingBeyondTheFinishingAllowance", "G64 P5\nG0 X31 Z1\n", {}, 1, "finishing allowance"},
        ReaderCase{"BlendingWithNoTolerance", "G64\nG0 X31 Z1\n", {}, 1, "any amount"},
        ReaderCase{"ANumberSplitByBlanks",
                   "G0 X31 Z1\nG00 X 1 0 . 5\n",
                   {{0, R, {31, 1}, {31, 1}, false}},
                   2,
                   "the check does not follow a number split by blanks"}),
    [](const testing::TestParamInfo<ReaderCase>& test) { return std::string(test.param.Name); });

// Forms a Sinumerik reads and the check does not follow: it stops, and says
// so, never that the control refuses them.
TEST(ProgramReaderTest, SinumerikFormsTheCheckDoesNotFollowAreSaidAsSuch)
{
    for (const char* line :
         {"Z=IC(44)", "TRANS Z10", "AMIRROR X0", "GOTOF END", "G1 X20 CHF=1", "CYCLE95(\"A\")", "X=R1"}) {
        const ReadProgramResult result =
            ReadProgram(std::string("G0 X31 Z1\n") + line + "\nM30\n", Of(Controller::Siemens));
        ASSERT_TRUE(result.StoppedAt) << line;
        EXPECT_EQ(result.StoppedAt->Line, 1u) << line;
        EXPECT_EQ(result.StoppedAt->Reason.rfind("the check does not", 0), 0u)
            << line << ": " << result.StoppedAt->Reason;
    }
}

// Sinumerik's G75 (a program's end at fixed point 1): followed up to it,
// said as a return, and its words kept to it.
TEST(ProgramReaderTest, SinumerikFixedPointApproach)
{
    const ReadProgramResult end =
        ReadProgram("G0 X31 Z1\nG75 FP=1 X1=0\nG75 FP=1 Z1=0\nM30\n", Of(Controller::Siemens));
    EXPECT_FALSE(end.StoppedAt) << end.StoppedAt->Reason;
    ASSERT_TRUE(end.Returned);
    EXPECT_EQ(end.Returned->Line, 1u);
    EXPECT_EQ(end.Returned->Word, "G75");
    EXPECT_EQ(end.EndLine, 3u);

    struct Case {
        const char* Line;
        const char* Reason;
    };
    for (const Case& c :
         {Case{"G75 FP=1 X1=0\nG0 X20", "a move from the home position (G75)"},
          Case{"G75 FP=1", "the control refuses G75 without a machine axis"},
          Case{"G75 FP=5 X1=0", "the control knows fixed points 1 to 4"}, Case{"G75 X0", "G75 names machine axes"},
          Case{"G0 X1=0", "the check follows machine axes and fixed points only in G75"}}) {
        const ReadProgramResult result =
            ReadProgram(std::string("G0 X31 Z1\n") + c.Line + "\nM30\n", Of(Controller::Siemens));
        ASSERT_TRUE(result.StoppedAt) << c.Line;
        EXPECT_EQ(result.StoppedAt->Reason.rfind(c.Reason, 0), 0u) << c.Line << ": " << result.StoppedAt->Reason;
    }
}

TEST(ProgramReaderTest, ArcsTakeTheirCentresAsLinuxCncDoes)
{
    // The centres LinuxCNC's rs274 gives for these lines (mm, X as a radius).
    const ReadProgramResult result = ReadProgram("G7 G18 F100\nG0 X20 Z0\nG2 X30 Z-5 R5\nG3 X40 Z-10 R5\n"
                                                 "G2 X20 Z0 R-8\nG2 X30 Z-5 I5 K0\nM2\n",
                                                 {});
    ASSERT_FALSE(result.StoppedAt) << result.StoppedAt->Reason;
    ASSERT_EQ(result.Moves.size(), 5u);
    struct Centre {
        double Z, R;
        bool Clockwise;
    };
    const Centre expected[] = {{0, 15, true}, {-10, 15, false}, {-2.3542, 17.6458, true}, {0, 15, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        const ToolMove& arc = result.Moves[i + 1];
        ASSERT_TRUE(arc.Arc) << i;
        EXPECT_NEAR(arc.Centre.Z, expected[i].Z, 1e-4) << i;
        EXPECT_NEAR(arc.Centre.X / 2, expected[i].R, 1e-4) << i;
        EXPECT_EQ(arc.Clockwise, expected[i].Clockwise) << i;
    }
}

TEST(ProgramReaderTest, WarningsForWhatTheControlMisreadsOrMisses)
{
    const ReadProgramResult fanuc = ReadProgram("G21 G98 F100. M3\nG00 X30. Z1.\nG01 X50 Z-2.\n", Fanuc());
    ASSERT_EQ(fanuc.Warnings.size(), 2u);
    EXPECT_EQ(fanuc.Warnings[0].Line, 2u);
    EXPECT_EQ(fanuc.Warnings[0].Text, "X50 has no decimal point: the control reads it as 0.05 mm");
    EXPECT_NE(fanuc.Warnings[1].Text.find("no program end (M30)"), std::string::npos);

    const ReadProgramResult ended = ReadProgram("G0 X1 Z1\nM30\n", {});
    EXPECT_EQ(ended.WarningCount, 0u);
    EXPECT_EQ(ended.EndLine, 1u);
    const ReadProgramResult tooLong = ReadProgram("G0 X1 Z1 (" + std::string(300, 'a') + ")\n", {});
    ASSERT_TRUE(tooLong.StoppedAt);
    EXPECT_NE(tooLong.StoppedAt->Reason.find("longer than 256"), std::string::npos);
}

// The spindle as the program leaves it: a feed before any start or after a
// stop, and constant surface speed with nothing to limit it, are said at
// their lines; a program that starts and limits its spindle says nothing.
TEST(ProgramReaderTest, WarningsForASpindleNotRunningOrNotLimited)
{
    struct Case {
        const char* Name;
        const char* Program;
        bool FanucDialect;
        std::size_t Line; // of the warning; 0: none
        const char* Says;
    };
    const Case cases[] = {
        {"no start", "G0 X31 Z1\nF100\nG1 Z-5\nG1 Z-9\nM30\n", false, 3, "no spindle start (M3 or M4)"},
        {"stopped", "S500 M3\nG0 X31 Z1\nF100\nM5\nG1 Z-5\nM30\n", false, 5, "spindle stopped (M5 on line 4)"},
        {"started", "S500 M4\nG0 X31 Z1\nF100\nG1 Z-5\nM30\n", false, 0, ""},
        {"G96 unlimited", "G96 S150 M3\nG0 X31 Z1\nM30\n", false, 1, "G96 with no spindle limit"},
        {"G96 with D", "G96 D2500 S150 M3\nG0 X31 Z1\nM30\n", false, 0, ""},
        {"Fanuc G96 unlimited", "G96 S150 M3\nG00 X31. Z1.\nM30\n", true, 1, "G50 S.. on an earlier line"},
        {"Fanuc G50 S first", "G50 S2500\nG96 S150 M3\nG00 X31. Z1.\nM30\n", true, 0, ""},
    };
    for (const Case& c : cases) {
        const ReadProgramResult result = ReadProgram(c.Program, c.FanucDialect ? Fanuc() : ReaderAssumptions{});
        ASSERT_FALSE(result.StoppedAt) << c.Name << ": " << result.StoppedAt->Reason;
        if (c.Line == 0) {
            EXPECT_EQ(result.WarningCount, 0u) << c.Name << ": " << result.Warnings.front().Text;
            continue;
        }
        ASSERT_EQ(result.WarningCount, 1u) << c.Name;
        EXPECT_EQ(result.Warnings[0].Line + 1, c.Line) << c.Name;
        EXPECT_NE(result.Warnings[0].Text.find(c.Says), std::string::npos) << c.Name << ": " << result.Warnings[0].Text;
    }
}

TEST(ProgramReaderTest, BlockSkipLinesRunOrNotAsTheSwitchSays)
{
    const char* text = "G0 X31 Z1\n/G0 X0 Z1\nM2\n";
    const ReadProgramResult off = ReadProgram(text, {});
    EXPECT_TRUE(off.HasBlockSkip);
    EXPECT_EQ(off.Moves.size(), 2u);
    ReaderAssumptions on;
    on.BlockSkip = true;
    EXPECT_EQ(ReadProgram(text, on).Moves.size(), 1u);
}

TEST(ProgramReaderTest, ALongNumberIsReadWholeOrItsLineRefused)
{
    const std::string text = "G0 X0." + std::string(200, '0') + "1 Z-40\nM2\n";
    const ReadProgramResult result = ReadProgram(text, {});
    ASSERT_EQ(result.Moves.size(), 1u);
    EXPECT_NEAR(result.Moves[0].End.X, 0, 1e-9);
    EXPECT_EQ(result.Moves[0].End.Z, -40);

    // Five thousand digits make a line no control takes: never a move along Z alone.
    const ReadProgramResult longer = ReadProgram("G0 X0." + std::string(5000, '0') + "1 Z-40\nM2\n", {});
    EXPECT_TRUE(longer.Moves.empty());
    ASSERT_TRUE(longer.StoppedAt);
}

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
    EXPECT_TRUE(result.StoppedAt);
    EXPECT_GT(result.LineCount, 0u);
}

} // namespace

} // namespace tapergcode
