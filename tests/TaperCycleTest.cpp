#include "generator/TaperCycle.h"
#include "CaseNames.h"
#include "ProgramLines.h"

#include <gtest/gtest.h>

namespace tapergcode {

namespace {

constexpr ProgramModes Diameter{true, true, true};
constexpr ProgramModes Radius{true, false, true};

// An 80 mm taper from 20 to 24 on diameter, bar 30 across, end at Z 0.
CutParameters TaperExample()
{
    return CutParameters{.StartpointX = 30,
                         .StartpointZ = 0,
                         .Length = 80,
                         .SmallDiameter = 20,
                         .LargeDiameter = 24,
                         .ClearanceX = 1,
                         .ClearanceZ = 1,
                         .RoughingDOC = 0.5,
                         .FinishDOC = 0.05};
}

// The same taper given in radii, on a bar of radius 15.
CutParameters RadiusExample()
{
    CutParameters p = TaperExample();
    p.StartpointX = 15;
    p.SmallDiameter = 10;
    p.LargeDiameter = 12;
    return p;
}

struct TaperRun {
    Lines Program;
    std::vector<std::string> Warnings;
};

TaperRun Taper(const CutParameters& p, const ProgramModes& modes = Diameter)
{
    Operation op{OperationKind::Taper, {}};
    TaperRun run;
    PlanTaperCycle(p, modes, op, run.Warnings);
    run.Program = Written(op);
    return run;
}

TEST(TaperCycleTest, WorkedExampleInDiameterMode)
{
    const TaperRun run = Taper(TaperExample());
    const Lines& program = run.Program;
    ASSERT_EQ(program.size(), 96u) << "14 full passes, the partial pass 15 and the finishing cut";
    EXPECT_TRUE(run.Warnings.empty());

    EXPECT_EQ(
        LinesFrom(program, "(Taper Roughing Loop 1 )", 12),
        (Lines{"(Taper Roughing Loop 1 )", "G00 X29.3099 Z1.0000", "G01 X29.3099 Z0.0000", "G01 X30.0000 Z0.0000",
               "G00 X31.0000 Z1.0000", "G00 X30.3099 Z1.0000", "(Taper Roughing Loop 2 )", "G00 X28.6199 Z1.0000",
               "G01 X28.6199 Z0.0000", "G01 X30.0000 Z-13.8013", "G00 X31.0000 Z-12.8013", "G00 X29.6199 Z1.0000"}));
    EXPECT_EQ(LinesFrom(program, "(Taper Roughing Loop 3 )", 4)[3], "G01 X30.0000 Z-27.6026");
    EXPECT_EQ(LinesFrom(program, "(Taper Roughing Loop 4 )", 4)[3], "G01 X30.0000 Z-41.4039");
    EXPECT_EQ(LinesFrom(program, "(Taper Roughing Loop 5 )", 4)[3], "G01 X30.0000 Z-55.2052");
    EXPECT_EQ(LinesFrom(program, "(Taper Roughing Loop 6 )", 6),
              (Lines{"(Taper Roughing Loop 6 )", "G00 X25.8596 Z1.0000", "G01 X25.8596 Z0.0000",
                     "G01 X29.8596 Z-79.9500", "G00 X30.8596 Z-78.9500", "G00 X26.8596 Z1.0000"}));
    EXPECT_EQ(
        LinesFrom(program, "(Taper Roughing Loop 14 )", 18),
        (Lines{"(Taper Roughing Loop 14 )", "G00 X20.3391 Z1.0000", "G01 X20.3391 Z0.0000", "G01 X24.3391 Z-79.9500",
               "G00 X25.3391 Z-78.9500", "G00 X21.3391 Z1.0000", "(Taper Roughing Loop 15 )", "G00 X20.0690 Z1.0000",
               "G01 X20.0690 Z0.0000", "G01 X24.0690 Z-79.9500", "G00 X25.0690 Z-78.9500", "G00 X21.0690 Z1.0000",
               "(Taper Finishing Cut)", "G00 X20.00000 Z1.00000", "G01 X20.00000 Z0.00000", "G01 X24.00000 Z-80.00000",
               "G01 X31.00000 Z-80.00000", "G00 X31.0000 Z-79.0000"}));
}

TEST(TaperCycleTest, RadiusModeCutsTheSameMetalAsDiameterMode)
{
    const Lines diameter = Taper(TaperExample()).Program;
    const Lines radius = Taper(RadiusExample(), Radius).Program;
    ASSERT_EQ(radius.size(), diameter.size());
    EXPECT_EQ(LinesFrom(radius, "(Taper Roughing Loop 1 )", 6),
              (Lines{"(Taper Roughing Loop 1 )", "G00 X14.6550 Z1.0000", "G01 X14.6550 Z0.0000", "G01 X15.0000 Z0.0000",
                     "G00 X16.0000 Z1.0000", "G00 X15.6550 Z1.0000"}));
    EXPECT_EQ(LinesFrom(radius, "(Taper Roughing Loop 6 )", 4)[3], "G01 X14.9298 Z-79.9500");
    EXPECT_EQ(LinesFrom(radius, "(Taper Finishing Cut)", 6),
              (Lines{"(Taper Finishing Cut)", "G00 X10.00000 Z1.00000", "G01 X10.00000 Z0.00000",
                     "G01 X12.00000 Z-80.00000", "G01 X16.00000 Z-80.00000", "G00 X16.0000 Z-79.0000"}));
}

TEST(TaperCycleTest, BarThinnerThanTheLargeEndCutsEveryPassShort)
{
    CutParameters p = TaperExample();
    p.StartpointX = 22;
    const Lines program = Taper(p).Program;
    ASSERT_EQ(program.size(), 3 * 6 + 6u);
    EXPECT_EQ(LinesFrom(program, "(Taper Roughing Loop 1 )", 4)[3], "G01 X22.0000 Z0.0000");
    EXPECT_EQ(
        LinesFrom(program, "(Taper Roughing Loop 2 )", 4),
        (Lines{"(Taper Roughing Loop 2 )", "G00 X20.6199 Z1.0000", "G01 X20.6199 Z0.0000", "G01 X22.0000 Z-13.8013"}));
    EXPECT_EQ(LinesFrom(program, "(Taper Roughing Loop 3 )", 6),
              (Lines{"(Taper Roughing Loop 3 )", "G00 X20.0690 Z1.0000", "G01 X20.0690 Z0.0000",
                     "G01 X22.0000 Z-24.8186", "G00 X23.0000 Z-23.8186", "G00 X21.0690 Z1.0000"}));
    EXPECT_EQ(LinesFrom(program, "(Taper Finishing Cut)", 5)[3], "G01 X24.00000 Z-80.00000");
    EXPECT_EQ(LinesFrom(program, "(Taper Finishing Cut)", 5)[4], "G01 X23.00000 Z-80.00000");
}

TEST(TaperCycleTest, BarThinnerThanTheFloorGetsOnePassAtTheFloor)
{
    CutParameters p = TaperExample();
    p.StartpointX = 19;
    const Lines program = Taper(p).Program;
    EXPECT_EQ(LinesFrom(program, "(Taper Roughing Loop 1 )", 6),
              (Lines{"(Taper Roughing Loop 1 )", "G00 X20.0690 Z1.0000", "G01 X20.0690 Z0.0000", "G01 X19.0000 Z0.0000",
                     "G00 X20.0000 Z1.0000", "G00 X21.0690 Z1.0000"}));
    EXPECT_EQ(program[6], "(Taper Finishing Cut)");
}

TEST(TaperCycleTest, TaperSteeperThanItsLengthWritesNanPassesAndWarns)
{
    CutParameters p = TaperExample();
    p.Length = 2; // slope 2 on diameter: no arc cosine
    const TaperRun run = Taper(p);
    ASSERT_EQ(run.Warnings.size(), 1u);
    EXPECT_NE(run.Warnings[0].find("changes by more than its length"), std::string::npos);
    EXPECT_EQ(LinesFrom(run.Program, "(Taper Roughing Loop 1 )", 2)[1], "G00 XNAN Z1.0000");
    EXPECT_EQ(LinesFrom(run.Program, "(Taper Roughing Loop 2 )", 2)[1], "G00 XNAN Z1.0000");
    EXPECT_EQ(LinesFrom(run.Program, "(Taper Finishing Cut)", 4)[3], "G01 X24.00000 Z-2.00000");

    // In radius mode the same taper's slope is 1 on radius, 2 on diameter.
    CutParameters r = RadiusExample();
    r.Length = 2;
    EXPECT_EQ(Taper(r, Radius).Warnings.size(), 1u);
    r.Length = 4.5; // slope 0.89 on diameter: a steep but cuttable taper
    EXPECT_TRUE(Taper(r, Radius).Warnings.empty());
}

struct TaperErrorCase {
    const char* Description;
    CutParameters Params;
    ProgramModes Modes;
    const char* Message;
    std::size_t LinesBefore;
};

void PrintTo(const TaperErrorCase& c, std::ostream* os)
{
    *os << c.Description;
}

CutParameters With(CutParameters p, double CutParameters::*field, double value)
{
    p.*field = value;
    return p;
}

class TaperCycleErrorTest : public testing::TestWithParam<TaperErrorCase> {};

TEST_P(TaperCycleErrorTest, StopsAtTheUndefinedOperation)
{
    const TaperErrorCase& c = GetParam();
    Operation op{OperationKind::Taper, {}};
    std::vector<std::string> warnings;
    EXPECT_EQ(GenerationErrorOf([&] { PlanTaperCycle(c.Params, c.Modes, op, warnings); }), c.Message) << c.Description;
    EXPECT_EQ(Written(op).size(), c.LinesBefore) << c.Description;
}

CutParameters WholeTaperTakenByACylinder()
{
    CutParameters p = TaperExample();
    p.Length = 0;
    p.SmallDiameter = 24;
    return p;
}

CutParameters EqualDiametersOnAThinBar()
{
    CutParameters p = TaperExample();
    p.SmallDiameter = 24;
    p.StartpointX = 20;
    return p;
}

// Radius mode works out the cut angle from the slope on diameter, so a
// taper without slope behaves as it does in diameter mode.
CutParameters EqualRadiiOnAThinBar()
{
    CutParameters p = RadiusExample();
    p.SmallDiameter = 12;
    p.StartpointX = 11;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TaperCycleErrorTest,
    testing::Values(TaperErrorCase{"length zero", With(TaperExample(), &CutParameters::Length, 0), Diameter,
                                   "Floating point division by zero", 0},
                    TaperErrorCase{"length zero, equal diameters", WholeTaperTakenByACylinder(), Diameter,
                                   "Invalid floating point operation", 0},
                    TaperErrorCase{"roughing depth zero", With(TaperExample(), &CutParameters::RoughingDOC, 0),
                                   Diameter, "Floating point division by zero", 0},
                    TaperErrorCase{"equal diameters, floor beyond the bar", EqualDiametersOnAThinBar(), Diameter,
                                   "Invalid floating point operation", 3},
                    TaperErrorCase{"equal diameters in radius mode, floor beyond the bar", EqualRadiiOnAThinBar(),
                                   Radius, "Invalid floating point operation", 3},
                    TaperErrorCase{
                        "10,001 passes", With(TaperExample(), &CutParameters::RoughingDOC, 0.0007), Diameter,
                        "Taper cycle: 10280 roughing passes asked for; at most 10000 are written in one cycle. "
                        "Increase the roughing depth of cut.",
                        0}),
    NameFromDescription());

TEST(DegreeFunctionsTest, UseDegrees)
{
    EXPECT_NEAR(ArcCosDeg(0.05) / 2, 43.567008, 1e-6);
    EXPECT_NEAR(ArcCosDeg(0.025), 88.567456, 1e-6);
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-15);
}

} // namespace

} // namespace tapergcode
