#include "catalogue/TaperCatalogue.h"
#include "generator/ControllerDialect.h"
#include "generator/GenerateGCode.h"
#include "text/TextLines.h"
#include "toolpath/CheckReport.h"
#include "toolpath/ToolpathCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <regex>
#include <string>

namespace tapergcode {

namespace {

// A spread of machinable jobs: every cycle, both units, both X modes, both
// feed modes, with and without a way-point and block numbers. Each bar is
// larger than the built-in Morse 3 taper (24.08 mm at its large end).
std::vector<ProgramInputs> MachinableJobs()
{
    std::vector<ProgramInputs> jobs;
    unsigned seed = 12345;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < 64; ++i) {
        ProgramInputs inputs;
        inputs.Units = i % 2;
        inputs.MeasurementMode = (i / 2) % 2;
        inputs.FeedRateMode = (i / 4) % 2;
        inputs.Faced = (i / 8) % 2 == 1;
        inputs.Cylinder = (i / 16) % 2 == 1;
        inputs.Waypoint = (i / 32) % 2 == 1;
        inputs.NumberLines = i % 3 == 0;
        const double unit = inputs.Units == 0 ? 1 : 25.4;
        const double xScale = inputs.MeasurementMode == 0 ? 1 : 2;
        const auto length = [&](double millimetres) { return std::to_string(millimetres / unit); };
        const auto x = [&](double millimetres) { return std::to_string(millimetres / unit / xScale); };
        inputs.StartpointX = x(26 + next(30));
        inputs.StartpointZ = length(next(5));
        inputs.ClearanceX = length(0.5 + next(3));
        inputs.FaceZ = length(-1.0 * next(4));
        inputs.CylinderX = x(12 + next(6));
        inputs.CylinderZ = length(2 + next(10));
        inputs.RoughingDOC = length(0.3 + 0.1 * next(15));
        inputs.FinishDOC = length(0.02 + 0.01 * next(8));
        inputs.WaypointX = x(80 + next(40));
        inputs.WaypointZ = length(40 + next(40));
        jobs.push_back(inputs);
    }
    return jobs;
}

std::vector<std::string> Generate(ProgramInputs inputs, Controller controller, std::optional<bool> oneAxis)
{
    inputs.Machine.Dialect = controller;
    inputs.Machine.OneAxisRapids = oneAxis;
    const GenerationResult result = GenerateGCode(inputs, TaperCatalogue::WithBuiltInEntry());
    EXPECT_FALSE(result.Error) << *result.Error;
    return result.Lines;
}

bool IsComment(const std::string& line)
{
    return line.find('(') != std::string::npos;
}

TEST(ControllerTest, DefaultsWriteTheProgramsAsBefore)
{
    for (const ProgramInputs& job : MachinableJobs()) {
        const auto byDefault = GenerateGCode(job, TaperCatalogue::WithBuiltInEntry()).Lines;
        EXPECT_EQ(Generate(job, Controller::LinuxCNC, false), byDefault);
        EXPECT_EQ(Generate(job, Controller::LinuxCNC, std::nullopt), byDefault);
    }
}

TEST(ControllerTest, OneAxisRapidsNeverMoveBothAxesAndDogLegControlsStayOutOfTheBar)
{
    int dogLegHazardsWithStraightRapids = 0;
    for (const ProgramInputs& job : MachinableJobs()) {
        for (const Controller controller : {Controller::LinuxCNC, Controller::Fanuc}) {
            const std::vector<std::string> lines = Generate(job, controller, true);
            // Simulated as a control that moves each axis at its own speed.
            ProgramInputs checked = job;
            checked.Machine.Dialect = controller;
            const ToolpathCheck check = CheckProgramText(JoinTextLines(lines), checked,
                                                         TaperCatalogue::WithBuiltInEntry(), 5000, RapidPath::DogLeg);
            // A radius-mode bar read as a diameter (Fanuc) is thinner than the
            // part: its passes run where the part should be, which the check
            // says, but no rapid may still go through the bar.
            const auto hazard =
                std::find_if(check.Cutting.Findings.begin(), check.Cutting.Findings.end(), [&](const Finding& f) {
                    return f.Kind == FindingKind::RapidThroughStock ||
                           (f.Kind == FindingKind::CutBelowPart && !check.Stock->BarThinnerThanPart);
                });
            EXPECT_TRUE(hazard == check.Cutting.Findings.end())
                << "controller " << int(controller) << ", X " << job.StartpointX << " "
                << (hazard == check.Cutting.Findings.end() ? std::string()
                                                           : FindingText(*hazard) + ": " + lines[hazard->Line])
                << " units " << job.Units << " mode " << job.MeasurementMode << " faced " << job.Faced << " cyl "
                << job.Cylinder << " wp " << job.Waypoint;

            const ReadProgramResult read = ReadProgram(
                JoinTextLines(lines),
                {job.Units == 0, job.MeasurementMode == 0 || controller == Controller::Fanuc, true, controller});
            for (const ToolMove& move : read.Moves) {
                if (move.Kind == MoveKind::Rapid && move.StartKnown) {
                    EXPECT_TRUE(move.Start.X == move.End.X || move.Start.Z == move.End.Z)
                        << "line " << move.Line + 1 << ": " << lines[move.Line];
                }
            }
        }
        const ToolpathCheck straight = CheckProgramText(JoinTextLines(Generate(job, Controller::LinuxCNC, false)), job,
                                                        TaperCatalogue::WithBuiltInEntry(), 5000, RapidPath::DogLeg);
        dogLegHazardsWithStraightRapids += straight.HasHazard() ? 1 : 0;
    }
    EXPECT_GT(dogLegHazardsWithStraightRapids, 0) << "the hazard the one-axis rapids remove is real";
}

TEST(ControllerTest, FanucOutputSpeaksOnlyFanucWords)
{
    const std::regex foreignWord("\\b(G0?7|G0?8|G90|G94|G95)\\b");
    const std::regex number("[XZF](-?[0-9.]+)");
    const std::regex blockNumber("^N([0-9]+) ");
    for (ProgramInputs job : MachinableJobs()) {
        job.NumberLines = true;
        job.LineNumberIncrement = "7919"; // wraps past N99999 within a program
        const std::vector<std::string> lines = Generate(job, Controller::Fanuc, std::nullopt);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front(), "%");
        EXPECT_TRUE(std::regex_match(lines[1], std::regex("O1000 \\(MT3 TAPER DEFINITION FILE MISSING\\)")))
            << lines[1];
        EXPECT_EQ(lines.back(), "%");
        for (const std::string& line : lines) {
            std::smatch match;
            if (std::regex_search(line, match, blockNumber)) {
                EXPECT_LE(std::stol(match[1]), 99999) << line;
            }
            if (IsComment(line)) {
                const std::string inside = line.substr(line.find('(') + 1, line.rfind(')') - line.find('(') - 1);
                EXPECT_EQ(inside.find_first_of("()abcdefghijklmnopqrstuvwxyz"), std::string::npos) << line;
                continue;
            }
            EXPECT_FALSE(std::regex_search(line, foreignWord)) << line;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it) {
                EXPECT_NE((*it)[1].str().find('.'), std::string::npos) << line;
            }
        }
        const std::string modal =
            std::string(job.Units == 0 ? " G21" : " G20") + (job.FeedRateMode == 0 ? " G98" : " G99");
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.ends_with(modal); }),
            1);
    }
}

TEST(ControllerTest, FanucProgramsAreDiameterProgramsWhateverTheStoredMode)
{
    ProgramInputs diameter = MachinableJobs()[0];
    diameter.MeasurementMode = 0;
    ProgramInputs radius = diameter;
    radius.MeasurementMode = 1;
    EXPECT_EQ(Generate(radius, Controller::Fanuc, std::nullopt), Generate(diameter, Controller::Fanuc, std::nullopt));
}

// Every controller's programs, with and without the frame, read back by
// the check as that controller reads them: followed to the end, no hazard,
// no word the controller lacks; and each dialect's own rules.
TEST(ControllerTest, EveryControllerReadsItsOwnProgramsBackAndKeepsItsRules)
{
    const std::regex xMode("\\bG0?[78]\\b");
    const std::regex number("[XZF](-?[0-9.]+)");
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    for (const Controller controller : Controllers) {
        const ControllerDialect& dialect = DialectOf(controller);
        const std::vector<ProgramInputs> jobs = MachinableJobs();
        for (std::size_t i = 0; i < jobs.size(); i += 3) {
            for (const bool frame : {false, true}) {
                ProgramInputs job = jobs[i];
                // Every other job bored as a socket: a 16 mm pilot hole, a 12 mm bar.
                if (i % 2 == 1) {
                    const double unit = job.Units == 0 ? 1 : 25.4;
                    job.Job.Kind = JobKind::Internal;
                    job.Job.PilotDiameter = std::to_string(16 / unit);
                    job.Job.BarDiameter = std::to_string(12 / unit);
                    job.Job.BarReach = std::to_string(100 / unit);
                    job.Job.WallClearance = std::to_string(0.5 / unit);
                }
                // A control with one X mode reads the other mode's numbers as
                // another bar: only the jobs typed in its mode.
                if ((dialect.DiameterOnlyX && job.MeasurementMode != 0) ||
                    (dialect.RadiusOnlyX && job.MeasurementMode == 0)) {
                    continue;
                }
                job.Machine.Dialect = controller;
                if (*dialect.FeedPerRevolutionWord == '\0') {
                    job.FeedRateMode = 0;
                }
                job.Frame.Enabled = frame;
                job.Frame.SurfaceSpeed = dialect.SpindleLimitLetter != 0 || dialect.CoordinateSettingLimitsSpindle;
                job.Frame.Speed = job.Frame.SurfaceSpeed ? "150" : "900";
                const GenerationResult result = GenerateGCode(job, tapers);
                ASSERT_FALSE(result.Error) << dialect.Name << ": " << *result.Error;
                const std::string text = JoinTextLines(result.Lines);
                const ToolpathCheck check = CheckProgramText(text, job, tapers);
                const std::string where = std::string(dialect.Name) + (frame ? " with frame, job " : ", job ") +
                                          std::to_string(i) + (job.Job.Internal() ? " (socket)" : "");
                EXPECT_EQ(check.Verdict() == CheckVerdict::Clean || check.Verdict() == CheckVerdict::Findings, true)
                    << where;
                EXPECT_FALSE(check.NotChecked) << where << ": " << NotCheckedText(*check.NotChecked);
                EXPECT_FALSE(check.HasHazard()) << where;
                EXPECT_FALSE(check.Program.Passes.empty()) << where << ": the pass comments are read in every dialect";
                if (frame) {
                    EXPECT_EQ(check.Program.WarningCount, 0u) << where << ": " << check.Program.Warnings[0].Text;
                    EXPECT_TRUE(check.Program.EndLine) << where;
                } else {
                    EXPECT_FALSE(check.Program.EndLine) << where;
                }
                for (const std::string& line : result.Lines) {
                    EXPECT_LE(line.size(), dialect.LongestLine) << where << ": " << line;
                    if (dialect.Comments == CommentStyle::SemicolonToLineEnd) {
                        // Parentheses are no comments there: every comment is ";".
                        EXPECT_EQ(line.find_first_of("()%"), std::string::npos) << where << ": " << line;
                    }
                    if (IsComment(line) && !dialect.SemicolonComments) {
                        continue;
                    }
                    const std::string code = line.substr(0, line.find('('));
                    if (!dialect.XModeWords) {
                        EXPECT_FALSE(std::regex_search(code, xMode)) << where << ": " << line;
                    }
                    if (dialect.PointInEveryNumber) {
                        for (auto it = std::sregex_iterator(code.begin(), code.end(), number);
                             it != std::sregex_iterator(); ++it) {
                            EXPECT_NE((*it)[1].str().find('.'), std::string::npos) << where << ": " << line;
                        }
                    }
                    if (dialect.ToolCall == ToolCallWords::None) {
                        EXPECT_EQ(code.find_first_of("T"), std::string::npos) << where << ": " << line;
                    }
                    if (!dialect.FixedSpeedCode) {
                        EXPECT_FALSE(std::regex_search(code, std::regex("\\bG9[567]\\b"))) << where << ": " << line;
                    }
                }
            }
        }
    }
}

// A rear toolpost's program is the front one with every X negated (the
// same lines otherwise, one-axis rapids in the same order), compensation
// on the other side and the tip mirrored; read back mirrored it is checked
// as the front one is.
TEST(ControllerTest, ARearToolpostWritesTheFrontProgramMirroredAndChecksItSo)
{
    const std::regex xWord("X(-?)([0-9])");
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    for (const Controller controller : {Controller::LinuxCNC, Controller::Fanuc}) {
        for (const ProgramInputs& base : MachinableJobs()) {
            if (controller == Controller::Fanuc && base.MeasurementMode != 0) {
                continue;
            }
            ProgramInputs front = base;
            front.Machine.Dialect = controller;
            front.NumberLines = false; // the rear program has one comment line more
            front.Tool.NoseRadius = "0.4";
            front.Tool.Compensation = NoseCompensation::ByControl;
            ProgramInputs rear = front;
            rear.Machine.RearToolpost = true;
            const auto frontLines = GenerateGCode(front, tapers).Lines;
            const auto rearLines = GenerateGCode(rear, tapers).Lines;
            std::size_t f = 0;
            for (std::size_t r = 0; r < rearLines.size(); ++r) {
                if (rearLines[r].find("Rear toolpost") != std::string::npos ||
                    rearLines[r].find("REAR TOOLPOST") != std::string::npos) {
                    continue;
                }
                ASSERT_LT(f, frontLines.size());
                std::string mirrored = std::regex_replace(frontLines[f++], xWord, "X~$1$2");
                mirrored = std::regex_replace(mirrored, std::regex("X~-"), "X");
                mirrored = std::regex_replace(mirrored, std::regex("X~"), "X-");
                mirrored = std::regex_replace(mirrored, std::regex("X-0\\.0+\\b"), "X0.0000");
                mirrored = std::regex_replace(mirrored, std::regex("G42\\.1 D0\\.8 L2"), "G41.1 D0.8 L3");
                mirrored = std::regex_replace(mirrored, std::regex("^G42 "), "G41 ");
                if (IsComment(mirrored)) {
                    continue;
                }
                EXPECT_EQ(std::regex_replace(rearLines[r], std::regex("X-?0\\.0+\\b"), "X0.0000"), mirrored);
            }
            ProgramInputs sharp = rear;
            sharp.Tool.NoseRadius = "0";
            const ToolpathCheck check =
                CheckProgramText(JoinTextLines(GenerateGCode(sharp, tapers).Lines), sharp, tapers);
            EXPECT_FALSE(check.NotChecked);
            EXPECT_FALSE(check.HasHazard());
            EXPECT_EQ(check.Verdict(), CheckVerdict::Clean);
        }
    }
}

// grbl has no diameter mode and no feed per revolution: its X is the radius
// program's, and feed per revolution stops the generation, saying so.
TEST(ControllerTest, GrblWritesRadiusXAndRefusesFeedPerRevolution)
{
    ProgramInputs job = MachinableJobs()[0];
    job.FeedRateMode = 0;
    job.MeasurementMode = 1;
    const auto radius = Generate(job, Controller::LinuxCNC, false);
    job.MeasurementMode = 0; // the stored choice is kept, not used
    const auto grbl = Generate(job, Controller::Grbl, false);
    ASSERT_EQ(grbl.size(), radius.size());
    for (std::size_t i = 0; i < grbl.size(); ++i) {
        if (radius[i].find("G90 ") != std::string::npos) {
            EXPECT_EQ(grbl[i], std::regex_replace(radius[i], std::regex("G8 "), ""));
        } else if (!IsComment(radius[i])) {
            EXPECT_EQ(grbl[i], radius[i]);
        }
    }
    job.FeedRateMode = 1;
    job.Machine.Dialect = Controller::Grbl;
    const GenerationResult refused = GenerateGCode(job, TaperCatalogue::WithBuiltInEntry());
    ASSERT_TRUE(refused.Error);
    EXPECT_NE(refused.Error->find("no feed per revolution"), std::string::npos);
    EXPECT_EQ(refused.Lines.size(), 0u) << "nothing is written before the modes are known";
}

} // namespace

} // namespace tapergcode
