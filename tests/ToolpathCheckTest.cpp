#include "toolpath/ToolpathCheck.h"
#include "GoldenCases.h"
#include "TestFiles.h"
#include "catalogue/TaperCatalogue.h"
#include "cli/CliRun.h"
#include "generator/GenerateGCode.h"
#include "text/TextLines.h"
#include "toolpath/CheckReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace tapergcode {

namespace {

// A taper from 12 to 16 mm over 30 mm, turned from a 20 mm bar already faced
// at Z0: the part is 6 mm in radius at Z0, 8 mm at Z-30, the bar behind.
TaperCatalogue SmallTaper()
{
    return TaperCatalogue({taper{30, 12, 16, "Small"}});
}

ProgramInputs TwentyMillimetreBar()
{
    ProgramInputs inputs;
    inputs.Faced = true;
    inputs.StartpointX = "20";
    return inputs;
}

// The part's outline, cut in one pass (the check does not judge a depth).
const char* const FinishingOnly = "G00 X21 Z1 F100\n" // 1
                                  "G00 X12 Z1\n"      // 2
                                  "G01 X12 Z0\n"      // 3
                                  "G01 X16 Z-30\n"    // 4
                                  "G01 X21 Z-30\n"    // 5
                                  "G00 X21 Z1\n";     // 6

std::vector<std::string> Findings(const ToolpathCheck& check)
{
    std::vector<std::string> lines;
    for (const Finding& finding : check.Cutting.Findings) {
        lines.push_back(FindingText(finding));
    }
    return lines;
}

ToolpathCheck Check(const std::string& program)
{
    return CheckProgramText(program, TwentyMillimetreBar(), SmallTaper());
}

TEST(ToolpathCheckTest, TheOutlineCutOnceIsClean)
{
    const ToolpathCheck check = Check(FinishingOnly);
    EXPECT_TRUE(check.Cutting.Findings.empty()) << testing::PrintToString(Findings(check));
    EXPECT_FALSE(check.HasHazard());
}

TEST(ToolpathCheckTest, ACheckStoppedBeforeItsEndIsNeverClean)
{
    // The clean program, short and long (more lines than the reader reads
    // between two questions to the token), each check stopped at once.
    std::string longProgram = "G00 X21 Z1 F100\n";
    for (int i = 0; i < 3000; ++i) {
        longProgram += "G00 X21 Z1\nG00 X21 Z2\n";
    }
    longProgram += FinishingOnly;
    ASSERT_EQ(Check(longProgram).Verdict(), CheckVerdict::Clean);
    for (const std::string& program : {std::string(FinishingOnly), longProgram}) {
        std::stop_source stop;
        stop.request_stop();
        const ToolpathCheck check = CheckProgramText(program, TwentyMillimetreBar(), SmallTaper(), DefaultRapidRate,
                                                     std::nullopt, {}, stop.get_token());
        EXPECT_TRUE(check.Abandoned);
        EXPECT_EQ(check.Verdict(), CheckVerdict::NotChecked);
    }
}

TEST(ToolpathCheckTest, EachPlantedFaultIsFoundAtItsLine)
{
    // A rapid straight down into the 20 mm bar, ending at X10: 5 mm of radius
    // under the surface, 10 on diameter.
    std::string rapid = FinishingOnly;
    rapid.insert(rapid.find("G00 X12 Z1"), "G00 X10 Z-10\n");
    EXPECT_EQ(Findings(Check(rapid)).front(), "line 2: rapid through stock 10.0000 mm");
    EXPECT_TRUE(Check(rapid).HasHazard());

    // The taper finished 0.1 below its large end: the move out along the
    // shoulder starts down there too.
    std::string deep = FinishingOnly;
    deep.replace(deep.find("X16 Z-30"), 8, "X15.9 Z-30");
    const ToolpathCheck tooDeep = Check(deep);
    ASSERT_EQ(tooDeep.Cutting.Findings.size(), 2u) << testing::PrintToString(Findings(tooDeep));
    for (std::size_t i = 0; i < 2; ++i) {
        const Finding& cut = tooDeep.Cutting.Findings[i];
        EXPECT_EQ(cut.Kind, FindingKind::CutBelowPart);
        EXPECT_EQ(cut.Line, 3 + i) << "0-based: lines 4 and 5 of the program";
        EXPECT_NEAR(cut.Depth, 0.1, 1e-9);
        EXPECT_TRUE(FindingText(cut).starts_with("line " + std::to_string(4 + i) + ": cut below part "))
            << FindingText(cut);
    }
    EXPECT_TRUE(tooDeep.HasHazard());

    // Without its finishing cut the generated program leaves the allowance
    // on the taper: found after the last roughing pass, not a hazard.
    const GenerationResult generated = GenerateGCode(TwentyMillimetreBar(), SmallTaper());
    std::vector<std::string> roughing = generated.Lines;
    roughing.resize(static_cast<std::size_t>(std::find(roughing.begin(), roughing.end(), "(Taper Finishing Cut)") -
                                             roughing.begin()));
    const ToolpathCheck unfinished = Check(JoinTextLines(roughing));
    ASSERT_FALSE(unfinished.Cutting.Findings.empty());
    const Finding& left = unfinished.Cutting.Findings.front();
    EXPECT_EQ(left.Kind, FindingKind::StockLeft);
    EXPECT_EQ(roughing[left.Line].substr(0, 3), "G01") << "blamed on the pass that last cut there";
    EXPECT_GT(left.Depth, 0.05) << "at least the finishing allowance";
    EXPECT_FALSE(unfinished.HasHazard());
    EXPECT_TRUE(Check(JoinTextLines(generated.Lines)).Cutting.Findings.empty());
}

TEST(ToolpathCheckTest, ABarThinnerThanThePartIsSaidPlainly)
{
    ProgramInputs thin = TwentyMillimetreBar();
    thin.StartpointX = "14";
    const ToolpathCheck check =
        CheckProgramText(JoinTextLines(GenerateGCode(thin, SmallTaper()).Lines), thin, SmallTaper());
    ASSERT_FALSE(check.Cutting.Findings.empty());
    const Finding& bar = check.Cutting.Findings.front();
    EXPECT_EQ(bar.Kind, FindingKind::BarThinnerThanPart);
    EXPECT_NEAR(bar.Depth, 2.0, 1e-9) << "16 on diameter from a 14 mm bar";
    EXPECT_EQ(FindingText(bar).substr(0, 22), "bar thinner than part ") << FindingText(bar);
}

// The worked example: a 30 mm bar faced at Z0, the taper 20 to 24 over 80,
// roughing 0.5, finishing 0.05, F1 per minute.
TEST(ToolpathCheckTest, SummaryOfTheWorkedExampleMatchesTheHandWorkedFigures)
{
    const std::string program = ReadBytes(GoldenFolder / "taper-worked-example" / "expected.nc");
    ProgramInputs inputs;
    inputs.Faced = true;
    inputs.StartpointX = "30";
    const TaperCatalogue catalogue({taper{80, 20, 24, "Worked example"}});
    const ToolpathCheck check = CheckProgramText(program, inputs, catalogue, 5000);
    EXPECT_TRUE(check.Cutting.Findings.empty());

    // A pass steps X by the depth over the cosine of half the cut angle;
    // the cut angle's cosine is the taper's slope on diameter, 4/80.
    const double slope = 4.0 / 80;
    const double step = 0.5 / std::cos(std::acos(slope) / 2);
    const double finishStep = 0.05 / std::cos(std::acos(slope) / 2);
    // Passes 1 to 5 reach the bar's surface before the large end and stop
    // there; 6 to 14 run parallel to the taper to 0.05 short of the large
    // end; 15 is the partial pass at 20 + finishStep.
    double feedLength = 0;
    for (int k = 1; k <= 15; ++k) {
        const double x = k < 15 ? 30 - k * step : 20 + finishStep;
        const bool shortPass = x + slope * 80 > 30;
        const double endX = shortPass ? 30 : x + slope * 80;
        const double endZ = shortPass ? -(k - 1) * step / slope : -79.95;
        feedLength += 1 + std::hypot((endX - x) / 2, endZ);
    }
    feedLength += 1 + std::hypot(2.0, 80.0) + 3.5; // finishing: along the taper, out the shoulder
    EXPECT_NEAR(check.Summary.FeedLength, feedLength, 0.01);
    ASSERT_EQ(check.Summary.Passes.size(), 1u);
    EXPECT_EQ(check.Summary.Passes[0].Passes, 15);

    // The deepest cut is pass 6's, where pass 5 met the bar at Z = -80 step:
    // pass 5 left the surface rising 1/32 per mm of Z (on radius) toward the
    // chuck, pass 6 runs 2/79.95 per mm, and behind Z -80 step stands the
    // whole bar. On radius the peak is 15 - (30 - 6 step)/2 - 2/79.95 x 80
    // step; the cut is as deep as it is long where the two sides' widths,
    // (peak - d)/(1/32 - 2/79.95) + (peak - d)/(2/79.95), add up to d.
    const double passSlope = 2 / 79.95;
    const double peak = 15 - (30 - 6 * step) / 2 - passSlope * 80 * step;
    const double widthPerDepth = 1 / (1.0 / 32 - passSlope) + 1 / passSlope;
    const double sustained = peak * widthPerDepth / (widthPerDepth + 1);
    EXPECT_NEAR(check.Summary.LargestCut.Depth, 2 * sustained, 0.001);
    EXPECT_NEAR(check.Summary.LargestCut.Where.Z, -80 * step, 0.001);

    // F1 per minute: the run time is the feed length in minutes, and the
    // rapids at 5000 mm/min.
    ASSERT_TRUE(check.Summary.RunMinutes);
    EXPECT_NEAR(*check.Summary.RunMinutes, feedLength + check.Summary.RapidLength / 5000, 0.01);
}

TEST(ToolpathCheckTest, RunTimeIsUnknownWithoutASpindleSpeedForFeedPerRevolution)
{
    const std::string perRevolution = "G95 F0.1\nG0 X21 Z1\nG1 X12 Z1\n";
    EXPECT_FALSE(Check(perRevolution).Summary.RunMinutes);
    const ToolpathCheck withSpeed = Check("M3 S500\n" + perRevolution);
    ASSERT_TRUE(withSpeed.Summary.RunMinutes);
    // 4.5 mm of radius at 0.1 mm a turn and 500 turns a minute; 0 mm of rapid.
    EXPECT_NEAR(*withSpeed.Summary.RunMinutes, 4.5 / 50, 1e-9);
    EXPECT_FALSE(Check("G96 S120\n" + perRevolution).Summary.RunMinutes);
}

// A tool called while the tool stands in the bar's reach is said at its
// line; called from clear of the bar, nothing is.
TEST(ToolpathCheckTest, AToolCallNotClearOfTheBarIsAWarning)
{
    ProgramInputs inputs;
    inputs.Faced = true;
    inputs.StartpointX = "30";
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    const auto said = [&](const char* program) {
        const ToolpathCheck check = CheckProgramText(program, inputs, tapers);
        return std::any_of(check.Program.Warnings.begin(), check.Program.Warnings.end(),
                           [](const ProgramWarning& w) { return w.Text.find("tool call") != std::string::npos; });
    };
    EXPECT_TRUE(said("T1 M6 G43\nG0 X31 Z1\nG0 Z-5\nG0 X20\nT1 M6 G43\nM2\n"));
    EXPECT_FALSE(said("T1 M6 G43\nG0 X31 Z1\nT1 M6 G43\nS500 M3\nG0 X20 Z-5\nM2\n")) << "in front of the bar's end";
    EXPECT_FALSE(said("T1 M6 G43\nG0 X50 Z-30\nT1 M6 G43\nM2\n")) << "outside the bar";
}

// Every golden program is checked as the headless command checks it: clean
// when its bar is larger than its taper, and plainly not when it is thinner.
class GoldenCheckTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenCheckTest, ChecksCleanWhenTheBarIsLargeEnough)
{
    const std::filesystem::path caseFolder = GoldenFolder / GetParam();
    ScratchFolder scratch;
    const std::vector<std::string> arguments = GoldenArguments(caseFolder, {"--check"});
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(arguments, scratch.Path(), ".", out, err);
    if (ReadBytes(caseFolder / "expected.status") != "0\n") {
        // A program cut short by an error is no whole program to check
        // clean; what it has must still be free of hazards.
        EXPECT_NE(status, 3) << err.str();
        return;
    }
    const std::string program = ReadBytes(caseFolder / "expected.nc");
    if (program.find("BAR DIAMETER TOO SMALL") != std::string::npos) {
        // The passes still run where the part is: cuts below it are found.
        EXPECT_EQ(status, 3) << err.str();
        EXPECT_NE(err.str().find("bar thinner than part"), std::string::npos) << err.str();
    } else if (program.find("not compensated, the taper comes out oversize") != std::string::npos) {
        // The round nose leaves the taper oversize: said, not a hazard.
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_NE(err.str().find("Taper oversize 0.0198 mm on diameter"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("stock left"), std::string::npos) << err.str();
    } else if (program.find("G02 X1 Z1") != std::string::npos) {
        // An arc in the header before any feed rate: LinuxCNC refuses it.
        EXPECT_EQ(status, 4) << err.str();
        EXPECT_NE(err.str().find("not checked from here"), std::string::npos) << err.str();
    } else {
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_NE(err.str().find(CleanCheckText), std::string::npos) << err.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenCheckTest, testing::ValuesIn(GoldenCases()),
                         [](const auto& test) { return GoldenTestName(test.param); });

} // namespace

} // namespace tapergcode

namespace tapergcode {

namespace {

// The stock after any moves is the bar lowered to every feed move's sweep,
// point by point: followed here on a fine grid, independently of the
// simulation's pieces and chunks, over thousands of random cuts.
TEST(StockSimulationTest, TheStockFollowsThousandsOfCutsExactlyAndEveryRapidIntoItIsFound)
{
    StockAndPart stock;
    stock.BarX = 40;
    stock.BarEndZ = 0;
    stock.ChuckZ = -100;
    stock.Outline = {{0, 0}, {10, 0}, {20, -90}, {40, -90}};

    constexpr int Samples = 4001;
    const double lowZ = -96;
    const double highZ = 6;
    std::vector<double> grid(Samples);
    for (int k = 0; k < Samples; ++k) {
        const double z = lowZ + (highZ - lowZ) * k / (Samples - 1);
        grid[static_cast<std::size_t>(k)] = z <= stock.BarEndZ ? stock.BarX / 2 : 0;
    }
    const auto zAt = [&](std::size_t k) { return lowZ + (highZ - lowZ) * static_cast<double>(k) / (Samples - 1); };

    unsigned seed = 2024;
    const auto random = [&seed](double low, double high) {
        seed = seed * 1103515245u + 12345u;
        return low + (high - low) * ((seed >> 8) % 100000) / 100000.0;
    };
    std::vector<ToolMove> moves;
    std::vector<double> sampledRapidExcess; // by move, for rapids
    ToolPoint at{44, 2};
    constexpr std::size_t Steps = 3000;
    const auto stair = [](double step) { return 19.9 - 10.0 * step / Steps; };
    const auto add = [&](MoveKind kind, ToolPoint start, ToolPoint end) {
        ToolMove move;
        move.Line = moves.size();
        move.Kind = kind;
        move.Start = start;
        move.End = end;
        moves.push_back(move);
        at = end;
    };
    for (std::size_t i = 0; i < 2 * Steps; ++i) {
        const double step = static_cast<double>(i % Steps);
        const double z = -95 + 90.0 * step / Steps + random(-0.005, 0.005);
        if (i < Steps) {
            // A stair of faces from the chuck outward, each a little lower.
            add(MoveKind::Rapid, at, {44, z});
            add(MoveKind::Feed, at, {2 * stair(step), z});
        } else {
            // Short tapers across it that end no lower than the stair beyond.
            add(MoveKind::Feed, {2 * stair(step) + 0.1, z}, {2 * stair(step) - 0.02, z + 0.2});
        }
        if (i % 7 == 3) {
            // A rapid anywhere, and back out.
            add(MoveKind::Rapid, at, {random(8, 44), random(-95, 5)});
            add(MoveKind::Rapid, at, {44, at.Z});
        }
    }
    for (const ToolMove& move : moves) {
        // The grid's own account of the move.
        double z0 = move.Start.Z, r0 = move.Start.X / 2, z1 = move.End.Z, r1 = move.End.X / 2;
        if (z1 < z0) {
            std::swap(z0, z1);
            std::swap(r0, r1);
        }
        double excess = -1e9;
        for (std::size_t k = 0; k < grid.size(); ++k) {
            const double z = zAt(k);
            if (move.Kind == MoveKind::Rapid) {
                if (z >= z0 && z <= z1 && z1 > z0) {
                    excess = std::max(excess, grid[k] - (r0 + (r1 - r0) * (z - z0) / (z1 - z0)));
                }
                continue;
            }
            if (z < z0) {
                continue;
            }
            const double low = std::min(r0, r1);
            const double sweep = z1 > z0 && z < z1 ? r0 + (low - r0) * (z - z0) / (z1 - z0) : low;
            grid[k] = std::min(grid[k], std::max(sweep, 0.0));
        }
        sampledRapidExcess.push_back(excess);
    }

    const CuttingResult result = SimulateCutting(MoveList(moves), stock);
    ASSERT_FALSE(result.Incomplete);
    EXPECT_GT(result.Stock.Pieces().size(), 1000u) << "enough pieces to fill many chunks";
    for (std::size_t k = 1; k + 1 < grid.size(); ++k) {
        // Just past the grid point, as the grid's own value is there too.
        EXPECT_NEAR(result.Stock.RadiusAfter(zAt(k)), grid[k], 1e-6) << "z " << zAt(k);
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (moves[i].Kind != MoveKind::Rapid || !(sampledRapidExcess[i] > 0.01)) {
            continue;
        }
        const auto found = std::find_if(result.Findings.begin(), result.Findings.end(), [&](const Finding& f) {
            return f.Kind == FindingKind::RapidThroughStock && f.Line == i;
        });
        ASSERT_NE(found, result.Findings.end()) << "rapid " << i << " goes " << sampledRapidExcess[i] << " deep";
        EXPECT_GE(found->Depth / 2, sampledRapidExcess[i] - 1e-9);
    }
}

// A rapid that moves both axes on a dog-leg control: without the axes'
// rates any path between its ends may be taken; with them, the one path.
TEST(StockSimulationTest, DogLegRapidsAreCheckedOverEveryPathUnlessTheRatesAreKnown)
{
    StockAndPart stock;
    stock.BarX = 20;
    stock.BarEndZ = 0;
    stock.ChuckZ = -50;
    stock.Outline = {{0, 0}, {20, 0}};
    // From beside the bar (radius 12 at Z-5) to in front of its end (radius 8
    // at Z1): X first would go through the bar, Z first would not.
    ToolMove rapid;
    rapid.Start = {24, -5};
    rapid.End = {16, 1};
    const auto hazard = [&](RapidMotion motion) {
        const CuttingResult result = SimulateCutting({rapid}, stock, motion);
        return std::any_of(result.Findings.begin(), result.Findings.end(),
                           [](const Finding& f) { return f.Kind == FindingKind::RapidThroughStock; });
    };
    EXPECT_TRUE(hazard({RapidPath::Straight}));
    EXPECT_TRUE(hazard({RapidPath::DogLeg})) << "rates unknown: the whole rectangle";
    EXPECT_TRUE(hazard({RapidPath::DogLeg, 4000, 1000})) << "X faster: X arrives first, inside the bar's reach";
    EXPECT_FALSE(hazard({RapidPath::DogLeg, 1000, 4000}))
        << "Z four times faster: Z is out in front of the bar before X has come down 1.5";
}

// An arc cuts the circle it runs on: a quarter circle of radius 10 from the
// axis at Z0 leaves a ball end.
TEST(StockSimulationTest, AnArcLeavesItsCircle)
{
    StockAndPart stock;
    stock.BarX = 40;
    stock.BarEndZ = 0;
    stock.ChuckZ = -50;
    stock.Outline = {{0, 0}, {20, -10}, {40, -10}};
    const ReadProgramResult program = ReadProgram("G0 X42 Z1 F100\nG0 X0 Z1\nG1 Z0\nG3 X20 Z-10 R10\nG1 X42\nM2\n", {});
    ASSERT_FALSE(program.StoppedAt);
    const CuttingResult result = SimulateCutting(program.Moves, stock);
    for (double z = -9.99; z < 0; z += 0.37) {
        EXPECT_NEAR(result.Stock.RadiusAfter(z), std::sqrt(100 - (z + 10) * (z + 10)), 1e-4) << "z " << z;
    }
}

} // namespace

} // namespace tapergcode

namespace tapergcode {

namespace {

struct HandEditCase {
    const char* Name;
    const char* Golden;   // the case whose inputs and program are edited
    std::string Appended; // before the closing "%" of a Fanuc program
    int Status;           // 3 hazard, 4 not checked
    const char* Says;
};

void PrintTo(const HandEditCase& c, std::ostream* os)
{
    *os << c.Name;
}

class HandEditCheckTest : public testing::TestWithParam<HandEditCase> {};

// Programs driven through the part in ways the generator never writes, as
// an operator's edit or a footer can: appended to the worked example (the
// tool at X31 Z-79 beside a part about 24 mm across), none is clean.
TEST_P(HandEditCheckTest, IsAHazardOrNotChecked)
{
    const HandEditCase& c = GetParam();
    const std::filesystem::path golden = GoldenFolder / c.Golden;
    std::string program = ReadBytes(golden / "expected.nc");
    // Saved programs end their lines with CR LF.
    const bool tapeEnd = program.ends_with("%\r\n");
    program.insert(tapeEnd ? program.size() - 3 : program.size(), c.Appended);
    ScratchFolder scratch;
    const auto path = scratch.Write("edited.nc", program);
    std::vector<std::string> arguments = GoldenArguments(golden, {"--program", path.string()});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(arguments, scratch.Path(), ".", out, err), c.Status) << err.str();
    EXPECT_NE(err.str().find(c.Says), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find(CleanCheckText), std::string::npos) << err.str();
}

std::string Utf16WithMark(std::string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HandEditCheckTest,
    testing::Values(HandEditCase{"IncrementalRapidToTheAxis", "taper-worked-example",
                                 "G91\nG00 X-31.0\nG00 X31.0\nG90\n", 3, "line 108: rapid through stock"},
                    HandEditCase{"ArcsThroughThePart", "taper-worked-example",
                                 "F100\nG02 X0 Z-50 R25\nG03 X31 Z-79 R25\n", 3, "line 108: cut below part"},
                    HandEditCase{"AnArcTheControlRefuses", "taper-worked-example", "F100\nG02 X0 Z-40 R20\n", 4,
                                 "line 108: not checked from here: R20"},
                    HandEditCase{"CoordinateSettingThenAMove", "taper-worked-example", "G92 X62 Z-79\nG00 X31\n", 3,
                                 "line 108: rapid through stock"},
                    HandEditCase{"AParameter", "taper-worked-example", "#1=0\nG00 X#1 Z-40\n", 4,
                                 "line 107: not checked from here: #1=0"},
                    HandEditCase{"AnExpression", "taper-worked-example", "G00 X[0] Z-40\n", 4,
                                 "line 107: not checked from here"},
                    HandEditCase{"ThousandsOfZeros", "taper-worked-example",
                                 "G00 X0." + std::string(5000, '0') + "1 Z-40\n", 4, "line 107: not checked from here"},
                    HandEditCase{"ReturnToReferenceThroughThePart", "taper-worked-example", "G28 X0 Z-40\n", 3,
                                 "line 107: rapid through stock"},
                    HandEditCase{"FanucIncrementalWords", "taper-worked-example-fanuc", "G00 U-31.\nG00 U31.\n", 3,
                                 "line 139: rapid through stock"},
                    HandEditCase{"FanucCoordinateSetting", "taper-worked-example-fanuc", "G50 X62. Z-79.\nG00 X31.\n",
                                 3, "line 140: rapid through stock"},
                    HandEditCase{"FanucReturnToReference", "taper-worked-example-fanuc", "G28 U-31. W0.\n", 3,
                                 "line 139: rapid through stock"},
                    HandEditCase{"FanucNumberWithoutAPoint", "taper-worked-example-fanuc", "G00 X50 Z-79.\n", 3,
                                 "X50 has no decimal point"},
                    HandEditCase{"FanucFaceCycle", "taper-worked-example-fanuc", "G94 X-1.6 Z0.\n", 4, "turning cycle"},
                    HandEditCase{"ALinuxCncHeaderOnFanuc", "taper-worked-example-fanuc", "G90 G7 G95 M3 S1000\n", 4,
                                 "turning cycle"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(HandEditCheckTest, AProgramSavedAsUtf16IsReadAsText)
{
    const std::filesystem::path golden = GoldenFolder / "taper-worked-example";
    ScratchFolder scratch;
    const auto path = scratch.Write("utf16.nc", Utf16WithMark(ReadBytes(golden / "expected.nc") + "G00 X0 Z-40\n"));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(GoldenArguments(golden, {"--program", path.string()}), scratch.Path(), ".", out, err), 3)
        << err.str();
    EXPECT_NE(err.str().find("line 107: rapid through stock"), std::string::npos) << err.str();
}

} // namespace

} // namespace tapergcode
