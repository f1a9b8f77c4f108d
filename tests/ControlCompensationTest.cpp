// The control's nose radius compensation as the reader places it, against
// the moves LinuxCNC's own interpreter gives for the same programs
// (`rs274 -g`, which prints X as a radius and the imaginary tip's
// position, to four decimals).
#include "catalogue/CatalogueLoader.h"
#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/ControllerDialect.h"
#include "generator/GenerateGCode.h"
#include "toolpath/ProgramReader.h"
#include "toolpath/ToolpathCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tapergcode {

namespace {

// Where the tip goes, X as a radius (as rs274 prints it); an arc with the
// centre it turns about.
struct TipMove {
    double R;
    double Z;
    bool Arc = false;
    double CentreR = 0;
    double CentreZ = 0;
};

struct CompensationCase {
    const char* Name;
    std::string Text;
    std::vector<TipMove> FromCompensation; // every move from the G41/G42 line on
    std::size_t RefusedAtLine = 0;         // 1-based; 0 when read to the end
};

void PrintTo(const CompensationCase& c, std::ostream* os)
{
    *os << c.Name;
}

// A sharp-cornered shank: the small end's front, a 1:2 taper, a shoulder.
std::string Program(const char* start, const char* compensation, const char* small, const char* taper,
                    const char* shoulder, const char* exit)
{
    return std::string("G90 G21 G7 G94\nG00 ") + start + "\nF100\nG18 " + compensation + " G01 " + small +
           "\nG01 X20 Z-10\nG01 " + taper + "\n" + (shoulder[0] ? std::string("G01 ") + shoulder + "\n" : "") +
           "G40 G00 " + exit + "\nM30\n";
}

// The Morse 3 finishing cut the generator writes.
const char* MorseThree = "G90 G21 G7 G94\n"
                         "G00 X19.86019 Z1.00000\n"
                         "F120\n"
                         "G18 G42.1 D0.8 L2 G01 X19.86019 Z0.00000\n"
                         "G01 X19.86019 Z-1.00000\n"
                         "G01 X24.07615 Z-85.00000\n"
                         "G01 X%s Z-85.00000\n"
                         "G40 G00 X%s Z-84.0000\n"
                         "M30\n";

std::string MorseThreeTo(const char* outside)
{
    char text[512];
    std::snprintf(text, sizeof text, MorseThree, outside, outside);
    return text;
}

class CompensationTest : public testing::TestWithParam<CompensationCase> {};

TEST_P(CompensationTest, TheTipGoesWhereLinuxCncPutsIt)
{
    const CompensationCase& c = GetParam();
    ReaderAssumptions assumptions;
    assumptions.Nose = {0.4, -1, -1}; // r 0.4, tip 3 (LinuxCNC's L2)
    const ReadProgramResult read = ReadProgram(c.Text, assumptions);
    if (c.RefusedAtLine == 0) {
        EXPECT_FALSE(read.StoppedAt) << read.StoppedAt->Reason;
    } else {
        ASSERT_TRUE(read.StoppedAt);
        EXPECT_EQ(read.StoppedAt->Line + 1, c.RefusedAtLine);
        EXPECT_NE(read.StoppedAt->Reason.find("without gouging"), std::string::npos) << read.StoppedAt->Reason;
    }
    std::vector<ToolMove> moves;
    for (const ToolMove& move : read.Moves) {
        if (move.Line >= 3) { // the G41/G42 line and after
            moves.push_back(move);
        }
    }
    ASSERT_EQ(moves.size(), c.FromCompensation.size());
    // rs274's four decimals.
    constexpr double Printed = 0.00006;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const TipMove& expected = c.FromCompensation[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(moves[i].End.X / 2, expected.R, Printed);
        EXPECT_NEAR(moves[i].End.Z, expected.Z, Printed);
        EXPECT_EQ(moves[i].Arc, expected.Arc);
        if (expected.Arc) {
            EXPECT_NEAR(moves[i].Centre.X / 2, expected.CentreR, Printed);
            EXPECT_NEAR(moves[i].Centre.Z, expected.CentreZ, Printed);
        }
        if (i > 0) {
            EXPECT_EQ(moves[i].Start, moves[i - 1].End);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AgainstRs274, CompensationTest,
    testing::Values(
        // Entry along the front, both corners inside: the offset lines meet.
        CompensationCase{"InsideCorners",
                         Program("X20 Z5", "G42.1 D0.8 L2", "X20 Z0", "X30 Z-20", "X40 Z-20", "X42 Z-18"),
                         {{10, -0.4}, {10, -10.3056}, {14.8472, -20}, {19.6, -20}, {21, -18}}},
        // An entry that comes down onto the line: its end is cut short too.
        CompensationCase{"EntryIntoAnInsideCorner",
                         Program("X24 Z5", "G42.1 D0.8 L2", "X20 Z0", "X30 Z-20", "X40 Z-20", "X42 Z-18"),
                         {{10, -0.4770}, {10, -10.3056}, {14.8472, -20}, {19.6, -20}, {21, -18}}},
        // Outside corners: arcs about the programmed corner, its centre moved to the tip.
        CompensationCase{"OutsideCornersTurnOnArcs",
                         Program("X16 Z5", "G42.1 D0.8 L2", "X20 Z0", "X10 Z-20", "X40 Z-20", "X42 Z-18"),
                         {{9.9714, -0.2514},
                          {10, -0.4, true, 9.6, -0.4},
                          {10, -10.4},
                          {9.9578, -10.5789, true, 9.6, -10.4},
                          {5.2472, -20},
                          {19.6, -20},
                          {21, -18}}},
        // G41: the nose below the line.
        CompensationCase{"LeftOfTheLine",
                         Program("X20 Z5", "G41.1 D0.8 L2", "X20 Z0", "X10 Z-20", "", "X5 Z-18"),
                         {{9.2, -0.4}, {9.2, -10.3056}, {4.2422, -20.2211}, {2.5, -18}}},
        // The generator's Morse 3 finish, and the same with a shoulder too
        // short for the corner: LinuxCNC stops on the G40 line.
        CompensationCase{"MorseThreeFinish",
                         MorseThreeTo("31.00000"),
                         {{9.9301, -0.4}, {9.9301, -1.4}, {12.0282, -85}, {15.1, -85}, {15.5, -84}}},
        CompensationCase{"MorseThreeShoulderTooShort",
                         MorseThreeTo("24.80000"),
                         {{9.9301, -0.4}, {9.9301, -1.4}, {12.0282, -85}},
                         8}));

// The generator's own finishing cuts in other units, X modes and tips:
// a JT 6 shank in inches and radius mode with tip 2 (LinuxCNC's L3), and a
// Morse 3 socket bored with G41.1; rs274's moves in the program's unit and
// X mode.
TEST(CompensationTest, GeneratedCutsInEveryUnitAndTipGoWhereLinuxCncPutsThem)
{
    struct Case {
        const char* Name;
        const char* Text;
        bool Inches;
        bool Diameter;
        ToolNose Nose;
        std::vector<TipMove> Expected; // X as the program writes it
    };
    const Case cases[] = {
        {"JT 6 shank, inch, radius, tip 2",
         "G90 G20 G8 G94\nG00 X0.32315 Z2.00000\nF4\nG18 G42.1 D0.063 L3 G01 X0.31205 Z0.00000\n"
         "G01 X0.33800 Z-1.00000\nG01 X2.00000 Z-1.00000\nG40 G00 X2.0630 Z0.0000\nM2\n",
         true,
         false,
         {0.0315 * 25.4, 1, -1},
         {{0.3750, -0.0317}, {0.4002, -1}, {2.0315, -1}, {2.0630, 0}}},
        {"Morse 3 socket",
         "G90 G21 G7 G94\nG00 X24.17653 Z2.00000\nF60\nG18 G41.1 D0.8 L3 G01 X24.07615 Z0.00000\n"
         "G01 X19.86019 Z-84.00000\nG01 X15.00000 Z-84.00000\nG40 G00 X15.0000 Z2.0000\nM30\n",
         false,
         true,
         {0.4, 1, -1},
         {{12.0382, -0.39}, {9.94, -84}, {7.9, -84}, {7.5, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ReaderAssumptions assumptions;
        assumptions.Millimetres = !c.Inches;
        assumptions.DiameterMode = c.Diameter;
        assumptions.Nose = c.Nose;
        const ReadProgramResult read = ReadProgram(c.Text, assumptions);
        ASSERT_FALSE(read.StoppedAt) << read.StoppedAt->Reason;
        ASSERT_EQ(read.Moves.size(), 1 + c.Expected.size());
        const double unit = c.Inches ? MillimetresPerInch : 1;
        for (std::size_t i = 0; i < c.Expected.size(); ++i) {
            // rs274 prints the radius in either X mode.
            EXPECT_NEAR(read.Moves[i + 1].End.X / 2 / unit, c.Expected[i].R, 0.00006) << i;
            EXPECT_NEAR(read.Moves[i + 1].End.Z / unit, c.Expected[i].Z, 0.00006) << i;
        }
    }
}

// The reader follows the control's compensation only where it knows the
// nose and the control's rules; elsewhere it says what it does not model.
TEST(CompensationTest, WhatTheReaderDoesNotFollowIsSaid)
{
    struct Case {
        const char* Name;
        Controller Dialect;
        double Radius;
        const char* Line;
        const char* Reason;
    };
    const Case cases[] = {
        {"another nose in the program", Controller::LinuxCNC, 0.4, "G18 G42.1 D1.2 L2 G01 X20 Z0", "not the tool's"},
        {"another tip in the program", Controller::LinuxCNC, 0.4, "G18 G42.1 D0.8 L3 G01 X20 Z0", "not the tool's"},
        {"no D", Controller::LinuxCNC, 0.4, "G18 G42.1 L2 G01 X20 Z0", "without D"},
        {"tool table with no nose set", Controller::LinuxCNC, 0, "G42 G01 X20 Z0", "tool table"},
        {"Mach's own", Controller::Mach, 0.4, "G42 G01 X20. Z0.", "this control's own"},
        {"entry shorter than the radius", Controller::LinuxCNC, 0.4, "G18 G42.1 D0.8 L2 G01 X20 Z4.7",
         "not longer than the nose radius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ReaderAssumptions assumptions;
        assumptions.Dialect = c.Dialect;
        assumptions.Nose = {c.Radius, -1, -1};
        const bool mach = c.Dialect == Controller::Mach;
        const std::string text = std::string(mach ? "G90 G21 G94\n" : "G90 G21 G7 G94\n") +
                                 (mach ? "G00 X20. Z5.\nF100.\n" : "G00 X20 Z5\nF100\n") + c.Line +
                                 "\nG01 Z-10\nG40 G00 X30 Z-8\nM30\n";
        const ReadProgramResult read = ReadProgram(text, assumptions);
        ASSERT_TRUE(read.StoppedAt);
        EXPECT_EQ(read.StoppedAt->Line, 3u);
        EXPECT_NE(read.StoppedAt->Reason.find(c.Reason), std::string::npos) << read.StoppedAt->Reason;
    }
}

// A Fanuc-type control's compensation, where its manual makes the path the
// same whatever its settings: a start-up running on along the first move's
// line, inside corners cut short where the offset lines cross, the cancel
// from a radius square off the last move. The same Morse 3 finish as
// LinuxCNC's gives the same path; where the settings would choose it, and
// where the control alarms, the check says so at the line.
TEST(CompensationTest, FanucTypeControlsWhereTheirSettingsDoNotMatter)
{
    const auto read = [](Controller dialect, const std::string& body) {
        ReaderAssumptions assumptions;
        assumptions.Dialect = dialect;
        assumptions.Nose = {0.4, -1, -1};
        return ReadProgram("G21 G98\nG00 X19.75981 Z1.00000\nF120.\n" + body + "M30\n", assumptions);
    };
    const std::string morseThree = "G42 G01 X19.86019 Z-1.00000\nG01 X24.07615 Z-85.00000\n";
    for (const Controller dialect : {Controller::Fanuc, Controller::Haas}) {
        const ReadProgramResult finish =
            read(dialect, morseThree + "G01 X31.00000 Z-85.00000\nG40 G00 X31.0000 Z-84.0000\n");
        ASSERT_FALSE(finish.StoppedAt) << finish.StoppedAt->Reason;
        const std::vector<TipMove> expected = {{9.9300, -1.39}, {12.0282, -85}, {15.1, -85}, {15.5, -84}};
        ASSERT_EQ(finish.Moves.size(), 1 + expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(finish.Moves[i + 1].End.X / 2, expected[i].R, 0.00006);
            EXPECT_NEAR(finish.Moves[i + 1].End.Z, expected[i].Z, 0.00006);
        }
    }
    struct Case {
        const char* Name;
        std::string Body;
        std::size_t Line; // 0-based
        const char* Reason;
    };
    const Case cases[] = {
        {"a start-up that turns onto the next move",
         "G42 G01 X20. Z0.\nG01 X24.07615 Z-85.\nG01 X31. Z-85.\nG40 G00 X31. Z-84.\n", 4, "start-up"},
        {"an outside corner", morseThree + "G01 X20. Z-90.\nG40 G00 X31. Z-84.\n", 5, "outside corner"},
        {"a shoulder too short", morseThree + "G01 X24.8 Z-85.\nG40 G00 X31. Z-84.\n", 6, "interference"},
        {"an M code between the moves", morseThree + "M8\nG01 X31. Z-85.\nG40 G00 X31. Z-84.\n", 5, "no move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ReadProgramResult stopped = read(Controller::Fanuc, c.Body);
        ASSERT_TRUE(stopped.StoppedAt);
        EXPECT_EQ(stopped.StoppedAt->Line, c.Line);
        EXPECT_NE(stopped.StoppedAt->Reason.find(c.Reason), std::string::npos) << stopped.StoppedAt->Reason;
    }
}

// An arc, a return or new coordinates while compensation is on: the
// control refuses the last two, and the check follows none.
TEST(CompensationTest, CompensationEndsTheReadingOfArcsReturnsAndSettings)
{
    struct Case {
        const char* Line;
        const char* Reason;
    };
    const Case cases[] = {
        {"G02 X24 Z-12 R2", "compensation of an arc"},
        {"G28", "refuses a return"},
        {"G92 X0", "refuses to set coordinates"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        ReaderAssumptions assumptions;
        assumptions.Nose = {0.4, -1, -1};
        const std::string text = std::string("G90 G21 G7 G94\nG00 X20 Z5\nF100\nG18 G42.1 D0.8 L2 G01 X20 Z0\n"
                                             "G01 Z-10\n") +
                                 c.Line + "\nG40 G00 X30 Z-8\nM30\n";
        const ReadProgramResult read = ReadProgram(text, assumptions);
        ASSERT_TRUE(read.StoppedAt);
        EXPECT_EQ(read.StoppedAt->Line, 5u);
        EXPECT_NE(read.StoppedAt->Reason.find(c.Reason), std::string::npos) << read.StoppedAt->Reason;
    }
}

// A rear toolpost writes X negative and G41 for the same cut: read back
// mirrored, the tip lies where the front toolpost's does (rs274 gives the
// same numbers negated).
TEST(CompensationTest, TheRearToolpostMirrorsTheSide)
{
    ReaderAssumptions assumptions;
    assumptions.Nose = {0.4, -1, -1};
    assumptions.MirrorX = true;
    const ReadProgramResult read = ReadProgram("G90 G21 G7 G94\nG00 X-19.86019 Z1.00000\nF120\n"
                                               "G18 G41.1 D0.8 L3 G01 X-19.86019 Z0.00000\n"
                                               "G01 X-19.86019 Z-1.00000\nG01 X-24.07615 Z-85.00000\n"
                                               "G01 X-31.00000 Z-85.00000\nG40 G00 X-31.0000 Z-84.0000\nM30\n",
                                               assumptions);
    ASSERT_FALSE(read.StoppedAt);
    const std::vector<TipMove> expected = {{9.9301, -0.4}, {9.9301, -1.4}, {12.0282, -85}, {15.1, -85}, {15.5, -84}};
    ASSERT_EQ(read.Moves.size(), 1 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(read.Moves[i + 1].End.X / 2, expected[i].R, 0.00006);
        EXPECT_NEAR(read.Moves[i + 1].End.Z, expected[i].Z, 0.00006);
    }
}

// A fault planted after G42 is found where the control cuts it: the
// shoulder written 0.2 mm toward the chuck cuts into the bar beyond the
// large end.
TEST(CompensationTest, AFaultAfterTheCompensationWordIsFoundAtItsLine)
{
    const TaperCatalogue tapers(LoadCatalogueFile(SHIPPED_CATALOGUE).Tapers.Entries());
    for (const Controller dialect : {Controller::LinuxCNC, Controller::Fanuc, Controller::Siemens}) {
        SCOPED_TRACE(DialectOf(dialect).Name);
        ProgramInputs inputs;
        inputs.TaperSize = 3; // MT 3
        inputs.Faced = true;
        inputs.StartpointX = "30";
        inputs.Tool.NoseRadius = "0.4";
        inputs.Tool.Compensation = NoseCompensation::ByControl;
        inputs.Machine.Dialect = dialect;
        inputs.FooterLines = {"M30"};
        const GenerationResult program = GenerateGCode(inputs, tapers);
        ASSERT_FALSE(program.Error);
        std::string text;
        std::size_t planted = 0;
        bool compensated = false;
        for (std::size_t i = 0; i < program.Lines.size(); ++i) {
            std::string line = program.Lines[i];
            compensated = compensated || line.find("G42") != std::string::npos;
            if (const std::size_t at = line.find("X31.00000 Z-84.00000"); compensated && at != std::string::npos) {
                line.replace(at, 20, "X31.00000 Z-84.20000");
                planted = i;
            }
            text += line + "\n";
        }
        ASSERT_NE(planted, 0u);
        const ToolpathCheck clean = CheckProgramText(
            [&] {
                std::string whole;
                for (const std::string& line : program.Lines) {
                    whole += line + "\n";
                }
                return whole;
            }(),
            inputs, tapers);
        EXPECT_EQ(clean.Verdict(), CheckVerdict::Clean);
        const ToolpathCheck check = CheckProgramText(text, inputs, tapers);
        EXPECT_EQ(check.Verdict(), CheckVerdict::Hazard);
        ASSERT_FALSE(check.Cutting.Findings.empty());
        EXPECT_EQ(check.Cutting.Findings.front().Kind, FindingKind::CutBelowPart);
        // The control ends the taper's move where the offset lines now cross,
        // deeper: the nose enters the part during the line before the fault.
        EXPECT_EQ(check.Cutting.Findings.front().Line + 1, planted);
    }
}

// Every catalogue taper, shank and socket, in both units and X modes, with
// noses up to 1.2 mm and bars that stand little above the part: the
// program the control compensates is never one it refuses, and the check
// follows it to its end and finds it clean.
TEST(CompensationTest, NoGeneratedProgramIsRefusedAndEachChecksClean)
{
    const TaperCatalogue tapers(LoadCatalogueFile(SHIPPED_CATALOGUE).Tapers.Entries());
    int jobs = 0;
    for (int index = 0; index < static_cast<int>(tapers.Entries().size()); ++index) {
        const taper& entry = tapers.At(index);
        const double unit = 1; // the catalogue keeps millimetres
        for (const bool socket : {false, true}) {
            for (const double radius : {0.4, 1.2}) {
                for (const double above : {0.1, 6.0}) { // the bar over the large end, mm
                    const bool inches = (index + jobs) % 2 == 1;
                    const bool diameter = (index / 2 + jobs) % 2 == 0;
                    const double programUnit = inches ? MillimetresPerInch : 1;
                    const double xUnit = programUnit * (diameter ? 1 : 2);
                    ProgramInputs inputs;
                    inputs.TaperSize = index;
                    inputs.Units = inches ? 1 : 0;
                    inputs.MeasurementMode = diameter ? 0 : 1;
                    inputs.Faced = true;
                    inputs.StartpointX = std::to_string((entry.LargeDiameter * unit + above) / xUnit);
                    inputs.ClearanceX = std::to_string(0.3 / xUnit);
                    inputs.RoughingDOC = std::to_string(1 / programUnit);
                    inputs.FinishDOC = std::to_string(0.1 / programUnit);
                    inputs.Feedrate = "100";
                    inputs.Tool.NoseRadius = std::to_string(radius / programUnit);
                    inputs.Tool.Compensation = NoseCompensation::ByControl;
                    inputs.FooterLines = {"M2"};
                    if (socket) {
                        // A pilot hole just under the small end, a thin bar: the
                        // step at the bottom is short.
                        const double small = entry.SmallDiameter * unit;
                        inputs.Job.Kind = JobKind::Internal;
                        inputs.Tool.TipOrientation = 2;
                        inputs.Job.PilotDiameter = std::to_string((small - 0.4) / programUnit);
                        inputs.Job.BarDiameter = std::to_string(small * 0.4 / programUnit);
                        inputs.Job.BarReach = std::to_string((entry.Length * unit + 20) / programUnit);
                        inputs.Job.WallClearance = std::to_string(0.1 / xUnit);
                        inputs.StartpointX = std::to_string((entry.LargeDiameter * unit + 20) / xUnit);
                    }
                    ++jobs;
                    SCOPED_TRACE(entry.Name + (socket ? " socket" : " shank") + " r " + std::to_string(radius) +
                                 " above " + std::to_string(above) + (inches ? " in" : " mm") +
                                 (diameter ? " diameter" : " radius"));
                    const GenerationResult program = GenerateGCode(inputs, tapers);
                    ASSERT_FALSE(program.Error) << *program.Error;
                    std::string text;
                    for (const std::string& line : program.Lines) {
                        text += line + "\n";
                    }
                    if (socket) {
                        // Too short a step for the control to turn the corner onto:
                        // compensated in the path, and said.
                        EXPECT_NE(text.find("compensated in the path"), std::string::npos);
                        ASSERT_FALSE(program.Warnings.empty());
                        EXPECT_NE(program.Warnings.back().find("step at the socket's bottom"), std::string::npos);
                    }
                    const ToolpathCheck check = CheckProgramText(text, inputs, tapers);
                    EXPECT_FALSE(check.NotChecked) << check.NotChecked->Line + 1 << ": " << check.NotChecked->Reason;
                    EXPECT_EQ(check.Verdict(), CheckVerdict::Clean)
                        << (check.Cutting.Findings.empty() ? 0 : check.Cutting.Findings.front().Depth);
                }
            }
        }
    }
    EXPECT_GT(jobs, 100);
}

} // namespace

} // namespace tapergcode
