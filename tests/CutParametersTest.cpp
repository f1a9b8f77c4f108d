#include "generator/CutParameters.h"
#include "CaseNames.h"
#include "ProgramLines.h"
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"

#include <gtest/gtest.h>

namespace tapergcode {

namespace {

const TaperCatalogue Tapers({taper{80, 20, 24, "T"}});

struct ReadRun {
    CutParameters Params;
    Lines Program;
};

ReadRun Read(const ProgramInputs& inputs)
{
    ReadRun run;
    run.Params = ReadCutParameters(inputs, Tapers);
    // The bar's warning line, when the plan has one.
    for (const Operation& operation : PlanMachining(inputs, Tapers).Operations) {
        if (operation.Kind == OperationKind::BarWarning) {
            run.Program = Written(operation);
        }
    }
    return run;
}

struct FieldCase {
    const char* Description;
    std::string ProgramInputs::*Input;
    const char* Text;
    double CutParameters::*Field;
    double Expected;
};

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.Description;
}

class CutParameterFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(CutParameterFieldTest, ReadsDefaultsAndClamps)
{
    const FieldCase& c = GetParam();
    ProgramInputs inputs;
    inputs.*c.Input = c.Text;
    EXPECT_DOUBLE_EQ(Read(inputs).Params.*c.Field, c.Expected) << c.Description;
}

using I = ProgramInputs;
using P = CutParameters;

INSTANTIATE_TEST_SUITE_P(
    Fields, CutParameterFieldTest,
    testing::Values(FieldCase{"empty start point", &I::StartpointX, "", &P::StartpointX, 0},
                    FieldCase{"empty clearance", &I::ClearanceX, "", &P::ClearanceX, 1},
                    FieldCase{"negative clearance", &I::ClearanceZ, "-2", &P::ClearanceZ, 2},
                    FieldCase{"empty face", &I::FaceZ, "", &P::FaceZ, 0},
                    FieldCase{"face above the end is mirrored", &I::FaceZ, "1", &P::FaceZ, -1},
                    FieldCase{"face at the end", &I::FaceZ, "0", &P::FaceZ, 0},
                    FieldCase{"face into the bar", &I::FaceZ, "-2", &P::FaceZ, -2},
                    FieldCase{"negative cylinder X", &I::CylinderX, "-18.5", &P::CylinderX, 18.5},
                    FieldCase{"cylinder above the small end", &I::CylinderX, "25", &P::CylinderX, 20},
                    FieldCase{"cylinder short of the length", &I::CylinderZ, "79.998", &P::CylinderZ, 79.998},
                    FieldCase{"cylinder within 0.001 of the length", &I::CylinderZ, "79.9995", &P::CylinderZ, 80},
                    FieldCase{"cylinder longer than the taper", &I::CylinderZ, "95", &P::CylinderZ, 80},
                    FieldCase{"negative cylinder length", &I::CylinderZ, "-5", &P::CylinderZ, 5},
                    FieldCase{"empty feed", &I::Feedrate, "", &P::Feedrate, 1},
                    FieldCase{"negative roughing depth", &I::RoughingDOC, "-1", &P::RoughingDOC, 1},
                    FieldCase{"empty roughing depth", &I::RoughingDOC, "", &P::RoughingDOC, 0.5},
                    FieldCase{"empty finishing depth", &I::FinishDOC, "", &P::FinishDOC, 0.05},
                    FieldCase{"letters dropped", &I::StartpointX, "12mm", &P::StartpointX, 12},
                    FieldCase{"a lone comma with a point separator", &I::StartpointX, "1,5", &P::StartpointX, 1.5},
                    FieldCase{"a comma and a point with a point separator", &I::StartpointX, "1,5.5", &P::StartpointX,
                              15.5},
                    FieldCase{"way-point keeps its sign", &I::WaypointZ, "-7", &P::WaypointZ, -7}),
    NameFromDescription());

TEST(CutParametersTest, TaperIsConvertedToTheProgramsUnitAndXMode)
{
    ProgramInputs inputs;
    inputs.MeasurementMode = 1;
    inputs.Units = 1;
    const CutParameters p = Read(inputs).Params;
    EXPECT_DOUBLE_EQ(p.Length, 80 / 25.4);
    EXPECT_DOUBLE_EQ(p.SmallDiameter, 10 / 25.4);
    EXPECT_DOUBLE_EQ(p.LargeDiameter, 12 / 25.4);
    EXPECT_EQ(p.Name, "T");
}

struct WarningCase {
    const char* Description;
    const char* StartpointX;
    int MeasurementMode;
    int Units;
    bool Warned;
};

void PrintTo(const WarningCase& c, std::ostream* os)
{
    *os << c.Description;
}

class BarDiameterWarningTest : public testing::TestWithParam<WarningCase> {};

TEST_P(BarDiameterWarningTest, WarnsWhenTheBarIsThinnerThanTheLargeEnd)
{
    ProgramInputs inputs;
    inputs.StartpointX = GetParam().StartpointX;
    inputs.MeasurementMode = GetParam().MeasurementMode;
    inputs.Units = GetParam().Units;
    const Lines expected = GetParam().Warned ? Lines{"(WARNING. BAR DIAMETER TOO SMALL FOR TAPER SELECTED)"} : Lines{};
    EXPECT_EQ(Read(inputs).Program, expected) << GetParam().Description;
}

INSTANTIATE_TEST_SUITE_P(Bars, BarDiameterWarningTest,
                         testing::Values(WarningCase{"empty start point", "", 0, 0, true},
                                         WarningCase{"equal to the large end", "24", 0, 0, false},
                                         WarningCase{"just below", "23.9999", 0, 0, true},
                                         WarningCase{"radius mode", "12.5", 1, 0, false},
                                         WarningCase{"inches, start not converted", "0.95", 0, 1, false},
                                         WarningCase{"inches, thinner", "0.94", 0, 1, true}),
                         NameFromDescription());

TEST(CutParametersTest, WarningIsACodeLineEvenWithCommentsHidden)
{
    ProgramInputs inputs;
    inputs.HideComments = true;
    inputs.NumberLines = true;
    inputs.LineNumberIncrement = "1";
    const Lines program = GenerateGCode(inputs, Tapers).Lines;
    EXPECT_EQ(program[0], "N1 (WARNING. BAR DIAMETER TOO SMALL FOR TAPER SELECTED)");
    EXPECT_EQ(program[1], "N2 G90 G21 G7 G94 ");
}

TEST(CutParametersTest, DecimalCommaIsReadWhileProgramsKeepThePoint)
{
    ProgramInputs inputs;
    inputs.DecimalSeparator = ",";
    inputs.StartpointX = "25,5";
    inputs.ClearanceX = "0,25";
    inputs.ClearanceZ = "0,25";
    inputs.Feedrate = "0,15";
    inputs.HideComments = true;
    const Lines program = GenerateGCode(inputs, Tapers).Lines;
    EXPECT_EQ(program[1], "G00 X25.7500 Z0.2500");
    EXPECT_EQ(program[2], "F0.15");
}

TEST(CutParametersTest, NoTaperSelectedStopsBeforeTheFirstLine)
{
    ProgramInputs inputs;
    inputs.TaperSize = -1;
    const GenerationResult result = GenerateGCode(inputs, Tapers);
    EXPECT_TRUE(result.Lines.empty());
    ASSERT_TRUE(result.Error);
    EXPECT_NE(result.Error->find("No taper is selected"), std::string::npos);

    inputs.TaperSize = 0;
    EXPECT_TRUE(GenerateGCode(inputs, TaperCatalogue{}).Error) << "empty catalogue";
}

} // namespace

} // namespace tapergcode
