// Words each control reads as they are meant: the tool's cutting edge on a
// Sinumerik, text that grbl or a Fanuc-type control would take as a command
// or an end of file, and a spindle limit that never rounds upward.
#include "CaseNames.h"
#include "catalogue/TaperCatalogue.h"
#include "generator/ControlText.h"
#include "generator/ControllerDialect.h"
#include "generator/GenerateGCode.h"
#include "settings/SettingsStore.h"
#include "text/TextLines.h"
#include "toolpath/CheckReport.h"
#include "toolpath/ProgramReader.h"
#include "toolpath/ToolpathCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tapergcode {

namespace {

ProgramInputs FramedJob(Controller controller)
{
    ProgramInputs inputs;
    inputs.StartpointX = "30";
    inputs.Machine.Dialect = controller;
    inputs.Frame.Enabled = true;
    return inputs;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The tool call: Siemens writes the cutting edge asked, D1 unless another is
// asked, never the tool number; the others pair tool and offset as before.
struct ToolCallCase {
    Controller Dialect;
    int Tool;
    int Offset;
    int Edge;
    const char* Expected;
};

void PrintTo(const ToolCallCase& c, std::ostream* os)
{
    *os << DialectOf(c.Dialect).Name << " tool " << c.Tool << " offset " << c.Offset << " edge " << c.Edge;
}

class ToolCallTest : public testing::TestWithParam<ToolCallCase> {};

TEST_P(ToolCallTest, WritesTheToolAndItsOffsetOrEdge)
{
    const ToolCallCase& c = GetParam();
    ProgramInputs inputs = FramedJob(c.Dialect);
    inputs.Frame.ToolNumber = c.Tool;
    inputs.Frame.OffsetNumber = c.Offset;
    inputs.Frame.CuttingEdge = c.Edge;
    const GenerationResult program = GenerateGCode(inputs, TaperCatalogue::WithBuiltInEntry());
    ASSERT_FALSE(program.Error) << *program.Error;
    EXPECT_TRUE(Holds(program.Lines, c.Expected)) << JoinTextLines(program.Lines);
}

INSTANTIATE_TEST_SUITE_P(ControlWords, ToolCallTest,
                         testing::Values(ToolCallCase{Controller::Siemens, 1, 1, 1, "T1 D1"},
                                         ToolCallCase{Controller::Siemens, 2, 2, 1, "T2 D1"},
                                         ToolCallCase{Controller::Siemens, 12, 12, 1, "T12 D1"},
                                         ToolCallCase{Controller::Siemens, 12, 5, 2, "T12 D2"},
                                         ToolCallCase{Controller::Siemens, 3, 3, 9, "T3 D9"},
                                         ToolCallCase{Controller::Fanuc, 12, 12, 1, "T1212"},
                                         ToolCallCase{Controller::Haas, 2, 2, 3, "T0202"},
                                         ToolCallCase{Controller::LinuxCNC, 12, 12, 4, "T12 M6 G43"}),
                         [](const testing::TestParamInfo<ToolCallCase>& named) {
                             const ToolCallCase& c = named.param;
                             return CaseName(std::string(DialectOf(c.Dialect).Name) + " tool " +
                                             std::to_string(c.Tool) + " edge " + std::to_string(c.Edge));
                         });

TEST(ControlWords, AnEdgeOutsideD1ToD9IsNotedAndNeverWritten)
{
    const ProgramInputs read = ReadSettingsText("[Program]\nCuttingEdge=12\n");
    EXPECT_EQ(read.Frame.CuttingEdge, 1);

    ProgramInputs inputs = FramedJob(Controller::Siemens);
    inputs.Frame.CuttingEdge = 12;
    const GenerationResult program = GenerateGCode(inputs, TaperCatalogue::WithBuiltInEntry());
    ASSERT_TRUE(program.Error);
    EXPECT_NE(program.Error->find("D1 to D9"), std::string::npos) << *program.Error;
    EXPECT_TRUE(std::none_of(program.Lines.begin(), program.Lines.end(),
                             [](const std::string& line) { return line.rfind("T1 D", 0) == 0; }));
}

// Text from the catalogue and the header and footer, through each control:
// nothing it would take as a command or an end of file reaches it, the
// operator hears how much was replaced, and the check reads the program
// back without a word of it.
struct TextCase {
    Controller Dialect;
    std::string Name;   // the taper's, in the catalogue
    std::string Header; // one line
    std::size_t Replaced;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << DialectOf(c.Dialect).Name << " name \"" << c.Name << "\" header \"" << c.Header << "\"";
}

class ControlTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ControlTextTest, ReachesTheControlAsTextOnly)
{
    const TextCase& c = GetParam();
    ProgramInputs inputs = FramedJob(c.Dialect);
    inputs.HeaderLines = {c.Header};
    inputs.FooterLines = {c.Header};
    const TaperCatalogue tapers({taper{80, 20, 24, c.Name}});
    const GenerationResult program = GenerateGCode(inputs, tapers);
    ASSERT_FALSE(program.Error) << *program.Error;
    const ControllerDialect& dialect = DialectOf(c.Dialect);
    for (const std::string& line : program.Lines) {
        if (line != "%") {
            EXPECT_EQ(FindSpecialCharacter(line, dialect), std::string::npos) << line;
        }
    }
    const auto said = std::find_if(program.Warnings.begin(), program.Warnings.end(), [](const std::string& w) {
        return w.find("written as blanks") != std::string::npos;
    });
    if (c.Replaced == 0) {
        EXPECT_EQ(said, program.Warnings.end());
    } else {
        ASSERT_NE(said, program.Warnings.end());
        EXPECT_EQ(said->rfind(std::to_string(c.Replaced) + " character", 0), 0u) << *said;
    }

    ReaderAssumptions assumptions;
    assumptions.Dialect = c.Dialect;
    assumptions.DiameterMode = !dialect.RadiusOnlyX;
    const ReadProgramResult read = ReadProgram(JoinTextLines(program.Lines), assumptions);
    for (const ProgramWarning& warning : read.Warnings) {
        EXPECT_EQ(warning.Text.find("is no text to this control"), std::string::npos) << warning.Text;
    }
}

INSTANTIATE_TEST_SUITE_P(ControlWords, ControlTextTest,
                         testing::Values(
                             // grbl: ! ~ ? and every byte outside ASCII (U+00C4 is C3 84, 0x84 a safety door).
                             TextCase{Controller::Grbl, "Kegel \xC3\x84 ! ~", "(Done! check ~ 0.01?)", 3 + 2 * 3},
                             TextCase{Controller::Grbl, "Taper 50%", "(plain)", 0},
                             // A Fanuc-type control stops loading at %, and reads ASCII.
                             TextCase{Controller::Fanuc, "Taper 50%", "(50% OFF)", 1 + 2},
                             TextCase{Controller::Haas, "Kegel \xC3\x84", "(Done!)", 1},
                             // The others keep the text as written.
                             TextCase{Controller::LinuxCNC, "Kegel \xC3\x84 ! ~ 50%", "(Done! ~ 50%)", 0},
                             TextCase{Controller::Siemens, "Taper 50%", "(50%!)", 0}),
                         [](const testing::TestParamInfo<TextCase>& named) {
                             return CaseName(std::string(DialectOf(named.param.Dialect).Name) + " " +
                                                 named.param.Header,
                                             named.index);
                         });

TEST(ControlWords, TheCheckWarnsOfTextAControlTakesAsACommand)
{
    struct Case {
        Controller Dialect;
        const char* Program;
        std::size_t WarnedLine; // 0-based; npos for none
    };
    const Case cases[] = {
        {Controller::Grbl, "G90 G21 G94\n(Done! check)\nG00 X20 Z1\nM30\n", 1},
        {Controller::Grbl, "G90 G21 G94\nG00 X20 Z1 (\xC3\x84)\nM30\n", 1},
        {Controller::Fanuc, "%\nO1000 (TAPER 50%)\nG21 G98\nG00 X20. Z1.\nM30\n%\n", 1},
        {Controller::LinuxCNC, "G90 G21 G7 G94\n(Done! 50% ~)\nG00 X20 Z1\nM2\n", std::string::npos},
    };
    for (const Case& c : cases) {
        ReaderAssumptions assumptions;
        assumptions.Dialect = c.Dialect;
        const ReadProgramResult read = ReadProgram(c.Program, assumptions);
        const auto warned = std::find_if(read.Warnings.begin(), read.Warnings.end(), [](const ProgramWarning& w) {
            return w.Text.find("is no text to this control") != std::string::npos;
        });
        if (c.WarnedLine == std::string::npos) {
            EXPECT_EQ(warned, read.Warnings.end()) << c.Program;
        } else {
            ASSERT_NE(warned, read.Warnings.end()) << c.Program;
            EXPECT_EQ(warned->Line, c.WarnedLine) << warned->Text;
        }
    }
}

// A spindle limit of 2200.5 rpm is 2200 in every control's words: rounding
// it up would let the spindle past the limit asked.
TEST(ControlWords, AFractionalSpindleLimitIsRoundedDown)
{
    const std::pair<Controller, const char*> cases[] = {
        {Controller::LinuxCNC, "G96 D2200 S200"},
        {Controller::Fanuc, "G50 S2200"},
        {Controller::Haas, "G50 S2200"},
        {Controller::Siemens, "LIMS=2200"},
    };
    for (const auto& [controller, expected] : cases) {
        ProgramInputs inputs = FramedJob(controller);
        inputs.Frame.SurfaceSpeed = true;
        inputs.Frame.Speed = "200";
        inputs.Frame.MaxRpm = "2200.5";
        const GenerationResult program = GenerateGCode(inputs, TaperCatalogue::WithBuiltInEntry());
        ASSERT_FALSE(program.Error) << *program.Error;
        EXPECT_TRUE(Holds(program.Lines, expected)) << DialectOf(controller).Name << "\n"
                                                    << JoinTextLines(program.Lines);
    }
}

} // namespace

} // namespace tapergcode

namespace tapergcode {

namespace {

// grbl takes 80 characters a line, its block number included: the program's
// own comments are cut to fit (the nose's comment with block numbers ran to
// 82).
TEST(ControlWords, EveryLineForGrblFitsItsEightyCharacters)
{
    ProgramInputs inputs;
    inputs.Units = 1;
    inputs.MeasurementMode = 1;
    inputs.StartpointX = "0.6";
    inputs.RoughingDOC = "0.02";
    inputs.FinishDOC = "0.002";
    inputs.ClearanceX = "0.04";
    inputs.ClearanceZ = "0.04";
    inputs.Feedrate = "4";
    inputs.NumberLines = true;
    inputs.LineNumberIncrement = "10";
    inputs.Machine.Dialect = Controller::Grbl;
    inputs.Tool.NoseRadius = "0.0157";
    const GenerationResult program = GenerateGCode(inputs, TaperCatalogue::WithBuiltInEntry());
    ASSERT_FALSE(program.Error) << *program.Error;
    bool cut = false;
    for (const std::string& line : program.Lines) {
        EXPECT_LE(line.size(), 80u) << line;
        cut = cut || line.find("...)") != std::string::npos;
    }
    EXPECT_TRUE(cut) << "the nose's comment is the one too long uncut";
}

// An uncompensated nose leaves a shank fat and a socket's bore narrow: the
// program says which.
TEST(ControlWords, TheNoseCommentSaysASocketComesOutUndersize)
{
    for (const JobKind kind : {JobKind::External, JobKind::Internal}) {
        ProgramInputs inputs;
        inputs.StartpointX = "40";
        inputs.Tool.NoseRadius = "0.4";
        inputs.Tool.TipOrientation = kind == JobKind::Internal ? 2 : 3;
        inputs.Job.Kind = kind;
        const GenerationResult program = GenerateGCode(inputs, TaperCatalogue::WithBuiltInEntry());
        ASSERT_FALSE(program.Error) << *program.Error;
        const std::string expected =
            kind == JobKind::Internal ? "the socket comes out undersize)" : "the taper comes out oversize)";
        EXPECT_TRUE(std::any_of(program.Lines.begin(), program.Lines.end(), [&](const std::string& line) {
            return line.find(expected) != std::string::npos;
        })) << JoinTextLines(program.Lines);
    }
}

} // namespace

} // namespace tapergcode

namespace tapergcode {

namespace {

// On a Sinumerik G96 and G97 select feed per turn; G961 and G971 keep feed
// per minute. A per-minute program is written with the latter, and the
// check says where a feed written for one type runs under the other.
TEST(ControlWords, ASiemensPerMinuteProgramKeepsItsFeedPerMinute)
{
    ProgramInputs inputs = FramedJob(Controller::Siemens);
    inputs.Frame.SurfaceSpeed = true;
    inputs.Frame.Speed = "150";
    for (const int feedMode : {0, 1}) {
        inputs.FeedRateMode = feedMode;
        const GenerationResult program = GenerateGCode(inputs, TaperCatalogue::WithBuiltInEntry());
        ASSERT_FALSE(program.Error) << *program.Error;
        const bool perMinute = feedMode == 0;
        EXPECT_EQ(std::count_if(program.Lines.begin(), program.Lines.end(),
                                [&](const std::string& line) {
                                    return line.rfind(perMinute ? "G971 S" : "G97 S", 0) == 0 ||
                                           line.rfind(perMinute ? "G961 S" : "G96 S", 0) == 0;
                                }),
                  2)
            << JoinTextLines(program.Lines);
        ReaderAssumptions assumptions;
        assumptions.Dialect = Controller::Siemens;
        assumptions.FeedPerMinute = perMinute;
        const ReadProgramResult read = ReadProgram(JoinTextLines(program.Lines), assumptions);
        for (const ToolMove& move : read.Moves) {
            if (move.Kind == MoveKind::Feed) {
                EXPECT_EQ(move.FeedUnit, perMinute ? FeedMode::PerMinute : FeedMode::PerRevolution);
            }
        }
        for (const ProgramWarning& warning : read.Warnings) {
            EXPECT_EQ(warning.Text.find("a feed written for"), std::string::npos) << warning.Text;
        }
    }

    // G97 after G94 and F: the feed runs per turn, and the check says so.
    ReaderAssumptions assumptions;
    assumptions.Dialect = Controller::Siemens;
    const ReadProgramResult read =
        ReadProgram("G90 G710 DIAMON G94\nF100\nG97 S800 M3\nG00 X31 Z1\nG01 X30 Z-5\nM30\n", assumptions);
    ASSERT_FALSE(read.Moves.empty());
    EXPECT_EQ(read.Moves.back().FeedUnit, FeedMode::PerRevolution);
    const auto warned = std::find_if(read.Warnings.begin(), read.Warnings.end(), [](const ProgramWarning& w) {
        return w.Text.find("a feed written for a minute runs per turn") != std::string::npos;
    });
    ASSERT_NE(warned, read.Warnings.end());
    EXPECT_EQ(warned->Line, 4u);

    // And the check calls it a hazard at that line.
    ProgramInputs bar;
    bar.StartpointX = "30";
    bar.Machine.Dialect = Controller::Siemens;
    const ToolpathCheck check =
        CheckProgramText("G90 G710 DIAMON G94\nF100\nG97 S800 M3\nG00 X31 Z1\nG01 X30 Z-5\nM30\n", bar,
                         TaperCatalogue::WithBuiltInEntry());
    EXPECT_EQ(check.Verdict(), CheckVerdict::Hazard);
    const auto slip = std::find_if(check.Cutting.Findings.begin(), check.Cutting.Findings.end(),
                                   [](const Finding& f) { return f.Kind == FindingKind::FeedPerMinuteRunsPerTurn; });
    ASSERT_NE(slip, check.Cutting.Findings.end());
    EXPECT_EQ(FindingText(*slip, false), "line 5: feed written per minute runs per turn");
}

} // namespace

} // namespace tapergcode
