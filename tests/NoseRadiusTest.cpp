// The round nose: where the compensated path lies, what the check sees of
// an uncompensated one, the swept disc against an independent sampling,
// and the gauge fit.
#include "catalogue/CatalogueLoader.h"
#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/CuttingToolPlan.h"
#include "generator/GenerateGCode.h"
#include "generator/MachiningPlan.h"
#include "generator/NoseGeometry.h"
#include "toolpath/CuttingSimulation.h"
#include "toolpath/ToolpathCheck.h"

#include "CatalogueIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tapergcode {

namespace {

// A 7:24 steep taper (ISO 40 shank, 44.45 mm gauge diameter), beside the
// shipped catalogue's families.
const taper SteepTaper{65.4, 44.45 - 65.4 * 7.0 / 24.0, 44.45, "7:24 40", false};

TaperCatalogue Catalogue()
{
    std::vector<taper> entries = LoadCatalogueFile(SHIPPED_CATALOGUE).Tapers.Entries();
    entries.push_back(SteepTaper);
    return TaperCatalogue(std::move(entries));
}

// A faced bar 6 mm over the taper's large end, the nose given in mm and
// typed in the program's unit.
ProgramInputs NoseJob(const TaperCatalogue& tapers, const std::string& name, double radiusMm, bool inches,
                      bool diameter, NoseCompensation compensation)
{
    ProgramInputs inputs;
    inputs.TaperSize = IndexOf(tapers, name);
    inputs.Units = inches ? 1 : 0;
    inputs.MeasurementMode = diameter ? 0 : 1;
    inputs.Faced = true;
    const double unit = inches ? MillimetresPerInch : 1;
    const taper& entry = tapers.At(inputs.TaperSize);
    inputs.StartpointX = std::to_string((entry.LargeDiameter + 6) / unit / (diameter ? 1 : 2));
    inputs.RoughingDOC = std::to_string(1 / unit);
    inputs.FinishDOC = std::to_string(0.1 / unit);
    inputs.Tool.NoseRadius = std::to_string(radiusMm / unit);
    inputs.Tool.Compensation = compensation;
    inputs.FooterLines = {"M2"};
    return inputs;
}

// The bar the nose tests below turn: 25 mm from the chuck at Z-40 to its
// end at Z0, the part a 1 mm pin, so nothing the nose cuts is a gouge.
constexpr double SampledBarDiameter = 25;
StockAndPart SampledBar()
{
    StockAndPart stock;
    stock.BarX = SampledBarDiameter;
    stock.BarEndZ = 0;
    stock.ChuckZ = -40;
    stock.Outline = {{0, 0}, {1, 0}, {1, -35}, {SampledBarDiameter, -35}};
    return stock;
}

ToolNose NoseWithTip(double radius, int tip)
{
    ToolNose nose;
    nose.Radius = radius;
    const TipDirection direction = TipDirectionOf(tip);
    nose.TipX = direction.X;
    nose.TipZ = direction.Z;
    return nose;
}

// A feed of the imaginary tip, X on diameter.
struct TipFeed {
    ToolPoint From;
    ToolPoint To;
};

// The radius the disc leaves of SampledBar at z, the disc set down at
// `positions` places along each feed: the lowest of its edge there, and
// of its side and the holder above it toward +Z.
double SampledStockAt(const std::vector<TipFeed>& feeds, const ToolNose& nose, int positions, double z)
{
    const double radius = nose.Radius;
    double lowest = z > 0 ? 0 : SampledBarDiameter / 2;
    for (const TipFeed& feed : feeds) {
        for (int i = 0; i <= positions; ++i) {
            const double share = static_cast<double>(i) / positions;
            const ToolPoint at{feed.From.X + (feed.To.X - feed.From.X) * share,
                               feed.From.Z + (feed.To.Z - feed.From.Z) * share};
            const ToolPoint centre = nose.CentreAt(at);
            const double cr = centre.X / 2;
            if (z >= centre.Z) {
                lowest = std::min(lowest, cr - radius);
            } else if (z >= centre.Z - radius) {
                lowest = std::min(lowest, cr - std::sqrt(radius * radius - (z - centre.Z) * (z - centre.Z)));
            }
        }
    }
    return std::max(lowest, 0.0);
}

// Runs the feeds over SampledBar and holds the stock they leave to the
// sampled one, every `step` of Z. Chords within 1e-5 of the arcs: where
// the edge runs almost along X a small distance square to it is a larger
// one in X, so the simulated edge is held between the sampled one a little
// either side along Z (the edge never rises toward +Z).
void ExpectStockAsSampled(const std::vector<TipFeed>& feeds, const ToolNose& nose, int positions, double step,
                          const std::string& name)
{
    std::vector<ToolMove> moves;
    for (const TipFeed& feed : feeds) {
        ToolMove move;
        move.Line = moves.size();
        move.Kind = MoveKind::Feed;
        move.Start = feed.From;
        move.End = feed.To;
        moves.push_back(move);
    }
    const CuttingResult result = SimulateCutting(MoveList(moves), SampledBar(), {}, FindingTolerance, {}, nose);
    constexpr double Near = 3e-5;
    for (double z = -34; z <= 1.5; z += step) {
        const double simulated = std::max(result.Stock.RadiusAfter(z), 0.0);
        EXPECT_GE(simulated, SampledStockAt(feeds, nose, positions, z + Near) - Near) << name << " at Z" << z;
        EXPECT_LE(simulated, SampledStockAt(feeds, nose, positions, z - Near) + Near) << name << " at Z" << z;
    }
}

struct TipPath {
    ToolPoint Entry; // mm, X as a radius
    ToolPoint Large;
};

// The finishing cut's feed along the taper, in mm with X as a radius.
TipPath FinishingCut(const MachiningPlan& plan)
{
    const double unit = plan.Modes.Millimetres ? 1 : MillimetresPerInch;
    const double xScale = plan.Modes.DiameterMode ? 0.5 : 1;
    for (const Operation& op : plan.Operations) {
        if (op.Kind != OperationKind::Taper) {
            continue;
        }
        std::vector<ToolPoint> moves;
        bool finishing = false;
        for (const PlanStep& step : op.Steps) {
            if (step.What == PlanStep::Kind::Comment && op.TextOf(step) == "(Taper Finishing Cut)") {
                finishing = true;
            } else if (finishing && step.What == PlanStep::Kind::Move) {
                moves.push_back({step.X * xScale * unit, step.Z * unit});
            }
        }
        if (moves.size() >= 3) {
            return {moves[1], moves[2]};
        }
    }
    ADD_FAILURE() << "no finishing cut";
    return {};
}

double HalfAngle(const taper& entry)
{
    return std::atan((entry.LargeDiameter - entry.SmallDiameter) / 2 / entry.Length);
}

// How far a point (mm, X a radius) lies outside the taper's line, square to it.
double OutsideTheLine(const ToolPoint& point, const taper& entry, double alpha)
{
    const double smallRadius = entry.SmallDiameter / 2; // the catalogue holds millimetres
    // The faced end is at Z 0; the line grows toward -Z.
    const double lineRadius = smallRadius + std::tan(alpha) * -point.Z;
    return (point.X - lineRadius) * std::cos(alpha);
}

} // namespace

// For each family of the catalogue and a steep taper, common nose radii,
// both units and both X modes: the compensated finishing line lies
// n = r (sin a + cos a - 1) inside the part line, from its first point to
// the large end.
TEST(NoseRadiusTest, TheCompensatedFinishingLineLiesTheNormalErrorInsideThePart)
{
    const TaperCatalogue tapers = Catalogue();
    for (const char* name : {"MT 3", "Metric 6", "JT 3", "B&S 5", "7:24 40"}) {
        const taper& entry = tapers.At(IndexOf(tapers, name));
        const double alpha = HalfAngle(entry);
        for (const double radius : {0.2, 0.4, 0.8}) {
            const double n = radius * (std::sin(alpha) + std::cos(alpha) - 1);
            for (const bool inches : {false, true}) {
                for (const bool diameter : {true, false}) {
                    const ProgramInputs inputs =
                        NoseJob(tapers, name, radius, inches, diameter, NoseCompensation::InPath);
                    const MachiningPlan plan = PlanMachining(inputs, tapers);
                    ASSERT_FALSE(plan.Error) << *plan.Error;
                    const TipPath cut = FinishingCut(plan);
                    const std::string where = std::string(name) + " r" + std::to_string(radius) +
                                              (inches ? " in" : " mm") + (diameter ? " diameter" : " radius");
                    // The inch job types the radius rounded to six decimals.
                    const double typed = inches ? 2e-6 : 1e-9;
                    EXPECT_NEAR(OutsideTheLine(cut.Entry, entry, alpha), -n, 1e-4 * typed + typed) << where;
                    EXPECT_NEAR(OutsideTheLine(cut.Large, entry, alpha), -n, typed) << where;
                    // The first point is where the nose touches the small end.
                    EXPECT_NEAR(cut.Entry.Z, -radius * (1 - std::sin(alpha)), typed) << where;
                }
            }
        }
    }
}

// The check sweeps the nose: a program written for the sharp point leaves
// the taper oversize by 2n / cos a on diameter, and its gauge line that
// divided by the taper; the same program compensated in the path is clean.
// The rows are those worked for the catalogue by hand.
TEST(NoseRadiusTest, TheCheckSeesTheOversizeOfAnUncompensatedNoseAndNoneOfACompensatedOne)
{
    struct Row {
        const char* Name;
        double Radius;
        double Oversize;  // on diameter, mm, as worked (3 decimals)
        double GaugeLine; // along Z, mm
    };
    const TaperCatalogue tapers = Catalogue();
    for (const Row& row :
         {Row{"MT 3", 0.4, 0.020, 0.395}, Row{"MT 3", 0.8, 0.039, 0.79}, Row{"7:24 40", 0.8, 0.216, 0.74}}) {
        const taper& entry = tapers.At(IndexOf(tapers, row.Name));
        const double alpha = HalfAngle(entry);
        const double oversize = 2 * row.Radius * (std::sin(alpha) + std::cos(alpha) - 1) / std::cos(alpha);
        for (const NoseCompensation compensation : {NoseCompensation::None, NoseCompensation::InPath}) {
            const ProgramInputs inputs = NoseJob(tapers, row.Name, row.Radius, false, true, compensation);
            std::string program;
            const GenerationResult result = GenerateGCode(inputs, tapers, [&](std::string_view line) {
                program.append(line);
                program += '\n';
            });
            ASSERT_FALSE(result.Error);
            const ToolpathCheck check = CheckProgramText(program, inputs, tapers);
            ASSERT_FALSE(check.NotChecked);
            if (compensation == NoseCompensation::InPath) {
                EXPECT_EQ(check.Verdict(), CheckVerdict::Clean) << row.Name << " r" << row.Radius;
                EXPECT_FALSE(check.Summary.TaperOversize);
                continue;
            }
            EXPECT_FALSE(check.HasHazard());
            ASSERT_TRUE(check.Summary.TaperOversize && check.Summary.GaugeLineShift);
            EXPECT_NEAR(*check.Summary.TaperOversize, oversize, 1e-4) << row.Name;
            EXPECT_NEAR(*check.Summary.TaperOversize, row.Oversize, 0.001) << row.Name;
            EXPECT_NEAR(*check.Summary.GaugeLineShift, row.GaugeLine, 0.006) << row.Name;
            const bool stockLeft = std::any_of(check.Cutting.Findings.begin(), check.Cutting.Findings.end(),
                                               [](const Finding& f) { return f.Kind == FindingKind::StockLeft; });
            EXPECT_TRUE(stockLeft);
        }
    }
}

// One move of a round nose over a bar, against the disc swept by brute
// force: thousands of positions along the move, the lowest point of each
// disc (or of its holder's side above it) at each Z.
TEST(NoseRadiusTest, TheSweptNoseMatchesAFinelySampledDisc)
{
    struct Case {
        const char* Name;
        TipFeed Feed;
        int Tip;
    };
    const Case cases[] = {
        {"along a taper toward the chuck", {{18, 2}, {21, -30}}, 3},
        {"a plunge toward the axis", {{26, -10}, {12, -10}}, 3},
        {"a face cut outward", {{4, -5}, {28, -5}}, 3},
        {"away from the chuck and down", {{27, -25}, {15, -2}}, 3},
        {"tip 2, centre below the tip", {{20, 2}, {22, -20}}, 2},
        {"tip 8, tip under the centre", {{19, 1}, {23, -25}}, 8},
    };
    for (const Case& c : cases) {
        ExpectStockAsSampled({c.Feed}, NoseWithTip(0.8, c.Tip), 5000, 0.0237, c.Name);
    }
}

// Passes stacked as roughing stacks them (each end's arc cut into by the
// next, tapers parting the band at their angle, a plunge, a pass that
// repeats the one before, a face out about the disc where the last pass
// stopped) leave the bar a finely sampled disc leaves.
TEST(NoseRadiusTest, StackedPassesLeaveWhatASampledDiscLeaves)
{
    std::vector<TipFeed> feeds;
    for (int pass = 0; pass < 6; ++pass) { // turning passes ending at one Z
        const double x = 24 - 0.5 * pass;
        feeds.push_back({{x, 1}, {x, -12}});
    }
    feeds.push_back({{21, -12}, {21, -12.6}}); // a plunge at the shoulder
    for (int pass = 0; pass < 4; ++pass) {     // taper passes from the cylinder toward the chuck
        const double x = 20.5 - 0.6 * pass;
        feeds.push_back({{x, -12}, {x + 2.2, -30}});
    }
    feeds.push_back(feeds.back());                               // the last pass again (a spring pass)
    feeds.push_back({feeds.back().To, {26, feeds.back().To.Z}}); // out along the face it stopped at
    ExpectStockAsSampled(feeds, NoseWithTip(0.8, 3), 2000, 0.0173, "stacked passes");
}

// A nose that retracts from where its feed stopped, outward and away from
// the chuck, sweeps only air, and the check need not follow its band; but
// a rapid that leaves that feed's reach (back toward the chuck, or out from
// a point short of where the feed ended) is still found through the bar.
TEST(NoseRadiusTest, ARetractFromAFeedsEndSweepsAirAndLeavingItDoesNot)
{
    struct Case {
        const char* Name;
        std::vector<ToolPoint> Rapids;    // after the feed, each from the one before
        std::vector<std::size_t> Through; // the moves (1 is the first rapid) found through the stock
    };
    const Case cases[] = {
        {"out and away from the chuck", {{22, -19}, {26, 3}}, {}},
        {"straight out, then away", {{27, -20}, {27, 3}}, {}},
        {"out, then back toward the chuck", {{22, -19}, {22, -26}}, {2}},
        {"toward the chuck, then out and away", {{20, -23}, {23, -22}}, {1, 2}},
    };
    const StockAndPart stock = SampledBar();
    const ToolNose nose = NoseWithTip(0.8, 3);
    for (const Case& c : cases) {
        std::vector<ToolMove> moves;
        ToolMove feed;
        feed.Kind = MoveKind::Feed;
        feed.Start = {20, 2};
        feed.End = {20, -20};
        moves.push_back(feed);
        for (const ToolPoint& to : c.Rapids) {
            ToolMove rapid;
            rapid.Line = moves.size();
            rapid.Start = moves.back().End;
            rapid.End = to;
            moves.push_back(rapid);
        }
        const CuttingResult result = SimulateCutting(MoveList(moves), stock, {}, FindingTolerance, {}, nose);
        std::vector<std::size_t> through;
        for (const Finding& finding : result.Findings) {
            if (finding.Kind == FindingKind::RapidThroughStock) {
                through.push_back(finding.Line);
            }
        }
        EXPECT_EQ(through, c.Through) << c.Name;
    }
}

// The worked example of a gauge fit: an MT 3 shank that stood 0.4 mm off its
// ring gauge is 0.4 x (24.07615 - 19.86019) / 84 = 0.02008 mm oversize on
// diameter; the finishing cut, alone or in the whole program, moves that
// much deeper (half in radius mode), and the rest of the program stays.
TEST(NoseRadiusTest, AGaugeFitMovesTheFinishingCutByTheStandOffTimesTheTaper)
{
    const TaperCatalogue tapers = Catalogue();
    for (const bool diameter : {true, false}) {
        ProgramInputs inputs = NoseJob(tapers, "MT 3", 0, false, diameter, NoseCompensation::None);
        const MachiningPlan before = PlanMachining(inputs, tapers);
        inputs.Tool.GaugeStandOff = "0.4";
        const MachiningPlan after = PlanMachining(inputs, tapers);
        const double expected = -0.4 * (24.07615 - 19.86019) / 84 * (diameter ? 1 : 0.5);
        EXPECT_NEAR(after.Tool.GaugeOffsetX, expected, 1e-12);
        EXPECT_NEAR(FinishingCut(after).Large.X - FinishingCut(before).Large.X, expected * (diameter ? 0.5 : 1), 1e-12);
        EXPECT_NEAR(FinishingCut(after).Entry.X - FinishingCut(before).Entry.X, expected * (diameter ? 0.5 : 1), 1e-12);

        inputs.Tool.FinishingOnly = true;
        const MachiningPlan spring = PlanMachining(inputs, tapers);
        for (const Operation& op : spring.Operations) {
            EXPECT_NE(op.Kind, OperationKind::Facing);
            EXPECT_NE(op.Kind, OperationKind::Cylinder);
            for (const PlanStep& step : op.Steps) {
                EXPECT_NE(step.What, PlanStep::Kind::PassComment) << "no roughing in a spring pass";
            }
        }
    }
    // A part that went too far into its gauge is undersize: no offset, a warning.
    ProgramInputs undersize = NoseJob(tapers, "MT 3", 0, false, true, NoseCompensation::None);
    undersize.Tool.GaugeStandOff = "-0.2";
    const MachiningPlan plan = PlanMachining(undersize, tapers);
    EXPECT_EQ(plan.Tool.GaugeOffsetX, 0);
    ASSERT_FALSE(plan.Warnings.empty());
    EXPECT_NE(plan.Warnings.back().find("undersize"), std::string::npos);
}

// An uncompensated nose leaves a pip at the centre of each face pass (its
// centre stops short of the axis); the retract that lifts it off is no
// rapid through stock. The pip's edge crosses the axis inside one of the
// nose's chords: the stock must be cut to that chord's own line there, or
// a sliver a thousandth high stands where the retract starts. Faced bars
// of every kind, both X modes, noses up to 1.2 mm.
TEST(NoseRadiusTest, AFacePassesRetractLiftsTheNoseOffItsPip)
{
    const TaperCatalogue tapers = Catalogue();
    unsigned seed = 12345;
    const auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int job = 0; job < 60; ++job) {
        const int index = static_cast<int>(next() % (tapers.Entries().size() - 1));
        const taper& entry = tapers.At(index);
        const bool diameter = next() % 2 == 0;
        const double radius = 0.4 * static_cast<double>(1 + next() % 3);
        ProgramInputs inputs = NoseJob(tapers, entry.Name, radius, false, diameter, NoseCompensation::None);
        inputs.Faced = false;
        inputs.FaceZ = std::to_string(-(0.5 + static_cast<double>(next() % 300) / 100));
        inputs.RoughingDOC = std::to_string(0.3 + static_cast<double>(next() % 150) / 100);
        SCOPED_TRACE(entry.Name + " r " + std::to_string(radius) + (diameter ? " diameter" : " radius") + " face " +
                     inputs.FaceZ + " depth " + inputs.RoughingDOC);
        const GenerationResult program = GenerateGCode(inputs, tapers);
        ASSERT_FALSE(program.Error) << *program.Error;
        std::string text;
        for (const std::string& line : program.Lines) {
            text += line + "\n";
        }
        const ToolpathCheck check = CheckProgramText(text, inputs, tapers);
        EXPECT_FALSE(check.HasHazard()) << (check.Cutting.Findings.empty()
                                                ? std::string()
                                                : program.Lines[check.Cutting.Findings.front().Line]);
    }
}

} // namespace tapergcode
