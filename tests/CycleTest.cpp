#include "CaseNames.h"
#include "ProgramLines.h"
#include "generator/CylinderCycle.h"
#include "generator/FacingCycle.h"

#include <gtest/gtest.h>

namespace tapergcode {

namespace {

// Bar 40 across, end at Z 0, clearances 1, depths 0.5 and 0.05, faced to -1.
CutParameters FacingExample()
{
    return CutParameters{.StartpointX = 40,
                         .StartpointZ = 0,
                         .ClearanceX = 1,
                         .ClearanceZ = 1,
                         .FaceZ = -1.0,
                         .RoughingDOC = 0.5,
                         .FinishDOC = 0.05};
}

Lines Facing(CutParameters p, CutParameters* after = nullptr)
{
    Operation op{OperationKind::Facing, {}};
    PlanFacingCycle(p, op);
    p.StartpointZ = FacedEndZ(p);
    if (after) {
        *after = p;
    }
    return Written(op);
}

TEST(FacingCycleTest, WorkedExampleTwoFullPassesAndAPartialOne)
{
    CutParameters after;
    EXPECT_EQ(Facing(FacingExample(), &after), (Lines{"(Facing End of work while at max diameter for max stiffness)",
                                                      "(Facing goes 0.0500 past Lathe CL to cut off centre pip)",
                                                      "(Face Roughing Loop 1 )",
                                                      "G00 X41.0000 Z0.0000",
                                                      "G01 X-0.0500 Z0.0000",
                                                      "G00 X1.0000 Z1.0000",
                                                      "G00 X41.0000 Z1.0000",
                                                      "(Face Roughing Loop 2 )",
                                                      "G00 X41.0000 Z-0.5000",
                                                      "G01 X-0.0500 Z-0.5000",
                                                      "G00 X1.0000 Z0.5000",
                                                      "G00 X41.0000 Z0.5000",
                                                      "(Face Roughing Loop 3 )",
                                                      "G00 X41.0000 Z-0.9500",
                                                      "G01 X-0.0500 Z-0.9500",
                                                      "G00 X1.0000 Z0.0500",
                                                      "G00 X41.0000 Z0.0500",
                                                      "(Face Finishing Cut)",
                                                      "G00 X41.0000 Z-1.0000",
                                                      "G01 X-0.0500 Z-1.0000",
                                                      "G01 X1.0000 Z0.0000",
                                                      "G00 X40.0000 Z0.0000"}));
    EXPECT_EQ(after.StartpointZ, -1.0) << "the later cycles start from the faced end";
}

struct FacingPassCase {
    const char* Description;
    double FaceZ;
    double RoughingDOC;
    double FinishDOC;
    Lines RoughingComments; // the roughing passes' comment and cut lines, in order
    const char* FinishingCut;
};

void PrintTo(const FacingPassCase& c, std::ostream* os)
{
    *os << c.Description;
}

class FacingPassesTest : public testing::TestWithParam<FacingPassCase> {};

TEST_P(FacingPassesTest, WritesThePassesAsTheArithmeticGives)
{
    const FacingPassCase& c = GetParam();
    CutParameters p = FacingExample();
    p.FaceZ = c.FaceZ;
    p.RoughingDOC = c.RoughingDOC;
    p.FinishDOC = c.FinishDOC;
    const Lines program = Facing(p);

    Lines passes;
    for (std::size_t i = 0; i < program.size(); ++i) {
        if (program[i].starts_with("(Face Roughing Loop")) {
            passes.push_back(program[i]);
            passes.push_back(program[i + 2]);
        }
    }
    EXPECT_EQ(passes, c.RoughingComments) << c.Description;
    EXPECT_EQ(program[program.size() - 3], c.FinishingCut) << c.Description;
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, FacingPassesTest,
    testing::Values(
        FacingPassCase{"remainder exactly zero: no partial pass",
                       -1.05,
                       0.5,
                       0.05,
                       {"(Face Roughing Loop 1 )", "G01 X-0.0500 Z0.0000", "(Face Roughing Loop 2 )",
                        "G01 X-0.0500 Z-0.5000", "(Face Roughing Loop 3 )", "G01 X-0.0500 Z-1.0000"},
                       "G01 X-0.0500 Z-1.0500"},
        FacingPassCase{"nothing to rough: one pass at the start",
                       -0.05,
                       0.5,
                       0.05,
                       {"(Face Roughing Loop 1 )", "G01 X-0.0500 Z0.0000"},
                       "G01 X-0.0500 Z-0.0500"},
        FacingPassCase{
            "floor above the start by less than a depth",
            0,
            0.5,
            0.05,
            {"(Face Roughing Loop 1 )", "G01 X-0.0500 Z0.0000", "(Face Roughing Loop 2 )", "G01 X-0.0500 Z0.0500"},
            "G01 X-0.0500 Z0.0000"},
        FacingPassCase{"floor above the start by more than a depth: pass number 0",
                       0,
                       0.5,
                       1.2,
                       {"(Face Roughing Loop 0 )", "G01 X-1.2000 Z1.2000"},
                       "G01 X-1.2000 Z0.0000"},
        FacingPassCase{
            "floor above the start by whole depths: finishing cut only", 0, 0.5, 1.0, {}, "G01 X-1.0000 Z0.0000"}),
    NameFromDescription());

TEST(FacingCycleTest, ZeroRoughingDepthStopsBeforeAnyLine)
{
    CutParameters p = FacingExample();
    p.RoughingDOC = 0;
    Operation op{OperationKind::Facing, {}};
    EXPECT_EQ(GenerationErrorOf([&] { PlanFacingCycle(p, op); }), "Floating point division by zero");
    EXPECT_TRUE(op.Steps.empty());

    p.FaceZ = -0.05; // StartpointZ equals FloorZ: zero by zero
    EXPECT_EQ(GenerationErrorOf([&] { PlanFacingCycle(p, op); }), "Invalid floating point operation");
}

struct PassLimitCase {
    const char* Description;
    double RoughingDOC;
    double FaceZ;
    const char* MessageStart;
};

void PrintTo(const PassLimitCase& c, std::ostream* os)
{
    *os << c.Description;
}

class FacingPassLimitTest : public testing::TestWithParam<PassLimitCase> {};

TEST_P(FacingPassLimitTest, StopsWithAMessageNamingTheCycle)
{
    CutParameters p = FacingExample();
    p.RoughingDOC = GetParam().RoughingDOC;
    p.FaceZ = GetParam().FaceZ;
    Operation op{OperationKind::Facing, {}};
    const std::string message = GenerationErrorOf([&] { PlanFacingCycle(p, op); });
    EXPECT_TRUE(message.starts_with(GetParam().MessageStart)) << GetParam().Description << ": " << message;
    EXPECT_TRUE(op.Steps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FacingPassLimitTest,
    testing::Values(PassLimitCase{"10,001 passes", 0.5, -5000, "Facing cycle: 10001 roughing passes asked for"},
                    PassLimitCase{"beyond a 32-bit count", 1e-12, -1,
                                  "Facing cycle: the number of roughing passes is out of range"},
                    PassLimitCase{"beyond a 32-bit count, negative", 1e-12, 1000,
                                  "Facing cycle: the number of roughing passes is out of range"},
                    PassLimitCase{"no finite quotient", 1e-300, -1e300,
                                  "Facing cycle: the number of roughing passes cannot be worked out"}),
    NameFromDescription());

TEST(FacingCycleTest, TenThousandPassesAreStillWritten)
{
    CutParameters p = FacingExample();
    p.FaceZ = -5000;
    p.FinishDOC = 0.5; // floor at -4999.5: 9,999 whole steps after the first pass
    EXPECT_EQ(Facing(p).size(), 2 + 10000 * 5 + 5);
}

// Bar 25 across, end at Z 0, a cylinder 18.5 by 5 in front of an 80 mm taper from 20 to 24.
CutParameters CylinderExample()
{
    return CutParameters{.StartpointX = 25,
                         .StartpointZ = 0,
                         .Length = 80,
                         .SmallDiameter = 20,
                         .LargeDiameter = 24,
                         .ClearanceX = 1,
                         .ClearanceZ = 1,
                         .CylinderX = 18.5,
                         .CylinderZ = 5,
                         .RoughingDOC = 0.5,
                         .FinishDOC = 0.05};
}

Lines Cylinder(CutParameters p, CutParameters* after = nullptr)
{
    Operation op{OperationKind::Cylinder, {}};
    const CylinderShape shape = ShapeCylinder(p);
    PlanCylinderCycle(p, shape, op);
    ApplyCylinder(shape, p);
    if (after) {
        *after = p;
    }
    return Written(op);
}

TEST(CylinderCycleTest, WorkedExampleThirteenFullPassesAndAPartialOne)
{
    CutParameters after;
    const Lines program = Cylinder(CylinderExample(), &after);
    ASSERT_EQ(program.size(), 75u);
    EXPECT_EQ(LinesFrom(program, "(Cylinder Roughing Loop 1 )", 5),
              (Lines{"(Cylinder Roughing Loop 1 )", "G00 X25.0000 Z1.0000", "G01 X25.0000 Z-4.9500",
                     "G00 X26.0000 Z-3.9500", "G00 X26.0000 Z1.0000"}));
    EXPECT_EQ(LinesFrom(program, "(Cylinder Roughing Loop 13 )", 3)[2], "G01 X19.0000 Z-4.9500");
    EXPECT_EQ(
        LinesFrom(program, "(Cylinder Roughing Loop 14 )", 10),
        (Lines{"(Cylinder Roughing Loop 14 )", "G00 X18.5500 Z1.0000", "G01 X18.5500 Z-4.9500", "G00 X19.5500 Z-3.9500",
               "G00 X19.5500 Z1.0000", "(Cylinder Finishing Cut)", "G00 X18.5000 Z1.0000", "G01 X18.5000 Z-5.0000",
               "G01 X26.0000 Z-5.0000", "G00 X25.0000 Z-4.0000"}));
    EXPECT_EQ(after.StartpointZ, -5);
    EXPECT_EQ(after.Length, 75);
    EXPECT_DOUBLE_EQ(after.SmallDiameter, 20.25) << "the standard taper's diameter at the shoulder";
    EXPECT_EQ(after.LargeDiameter, 24);
}

TEST(CylinderCycleTest, RemainderExactlyZeroGivesNoPartialPass)
{
    CutParameters p = CylinderExample();
    p.StartpointX = 20;
    p.CylinderX = 18;
    p.FinishDOC = 0;
    p.RoughingDOC = 1;
    const Lines program = Cylinder(p);
    ASSERT_EQ(program.size(), 3 * 5 + 5u);
    EXPECT_EQ(program[2], "G01 X20.0000 Z-5.0000");
    EXPECT_EQ(program[7], "G01 X19.0000 Z-5.0000");
    EXPECT_EQ(program[12], "G01 X18.0000 Z-5.0000");
    EXPECT_EQ(program[17], "G01 X18.0000 Z-5.0000");
}

TEST(CylinderCycleTest, BarThinnerThanTheCylinderWritesANegativePassNumber)
{
    CutParameters p = CylinderExample();
    p.StartpointX = 10;
    p.CylinderX = 18;
    p.RoughingDOC = 1;
    EXPECT_EQ(Cylinder(p), (Lines{"(Cylinder Roughing Loop -6 )", "G00 X18.0500 Z1.0000", "G01 X18.0500 Z-4.9500",
                                  "G00 X19.0500 Z-3.9500", "G00 X19.0500 Z1.0000", "(Cylinder Finishing Cut)",
                                  "G00 X18.0000 Z1.0000", "G01 X18.0000 Z-5.0000", "G01 X11.0000 Z-5.0000",
                                  "G00 X10.0000 Z-4.0000"}));
}

TEST(CylinderCycleTest, ZeroLengthCylinderFeedsOutAlongTheEndFace)
{
    CutParameters p = CylinderExample();
    p.CylinderZ = 0;
    CutParameters after;
    const Lines program = Cylinder(p, &after);
    EXPECT_EQ(program[2], "G01 X25.0000 Z0.0500");
    EXPECT_EQ(program[program.size() - 2], "G01 X26.0000 Z0.0000");
    EXPECT_EQ(after.Length, 80);
    EXPECT_EQ(after.SmallDiameter, 20);
}

TEST(CylinderCycleTest, CylinderOfTheTapersWholeLengthLeavesATaperOfLengthZero)
{
    CutParameters p = CylinderExample();
    p.CylinderZ = 80;
    CutParameters after;
    Cylinder(p, &after);
    EXPECT_EQ(after.Length, 0);
    EXPECT_EQ(after.SmallDiameter, after.LargeDiameter);
}

TEST(CylinderCycleTest, ErrorsStopBeforeAnyLine)
{
    CutParameters p = CylinderExample();
    p.Length = 0;
    p.CylinderZ = 0;
    Operation op{OperationKind::Cylinder, {}};
    const auto plan = [&] { PlanCylinderCycle(p, ShapeCylinder(p), op); };
    EXPECT_EQ(GenerationErrorOf(plan), "Invalid floating point operation") << "a catalogue taper of length zero";

    p = CylinderExample();
    p.RoughingDOC = 0;
    EXPECT_EQ(GenerationErrorOf(plan), "Floating point division by zero");
    p.StartpointX = 18.55;
    EXPECT_EQ(GenerationErrorOf(plan), "Invalid floating point operation");
    EXPECT_TRUE(op.Steps.empty());
}

} // namespace

} // namespace tapergcode
