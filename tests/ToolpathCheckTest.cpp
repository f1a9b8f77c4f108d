#include "toolpath/ToolpathCheck.h"
#include "GoldenCases.h"
#include "TestFiles.h"
#include "catalogue/TaperCatalogue.h"
#include "cli/CliRun.h"
#include "generator/GenerateGCode.h"
#include "text/TextLines.h"
#include "toolpath/CheckReport.h"

#include <gtest/gtest.h>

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
