#include "generator/CutParameters.h"

#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/ControllerDialect.h"
#include "generator/GenerationError.h"
#include "generator/NumberFormat.h"
#include "generator/NumberInputs.h"

#include <cmath>

namespace tapergcode {

namespace {

// The cylinder may not end closer than this to the taper's large end (in the
// program's unit); a longer one takes the taper's whole length.
constexpr double CylinderLengthMargin = 0.001;

} // namespace

ProgramModes ReadProgramModes(const ProgramInputs& inputs)
{
    const ControllerDialect& dialect = DialectOf(inputs.Machine.Dialect);
    const bool diameter = (inputs.MeasurementMode == 0 || dialect.DiameterOnlyX) && !dialect.RadiusOnlyX;
    return ProgramModes{inputs.Units == 0, diameter, inputs.FeedRateMode == 0};
}

CutParameters ReadCutParameters(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    const auto number = [&](NumberField field) { return NumberInputValue(inputs, field); };
    const ProgramModes modes = ReadProgramModes(inputs);
    CutParameters p;

    p.WaypointX = number(NumberField::WaypointX);
    p.WaypointZ = number(NumberField::WaypointZ);
    p.StartpointX = number(NumberField::StartpointX);
    p.StartpointZ = number(NumberField::StartpointZ);

    const taper& selected = tapers.At(inputs.TaperSize);
    p.Length = selected.Length;
    p.SmallDiameter = selected.SmallDiameter;
    p.LargeDiameter = selected.LargeDiameter;
    p.Name = selected.Name;
    if (!modes.DiameterMode) {
        p.SmallDiameter = p.SmallDiameter / 2.0;
        p.LargeDiameter = p.LargeDiameter / 2.0;
    }
    if (!modes.Millimetres) {
        p.Length = p.Length / MillimetresPerInch;
        p.SmallDiameter = p.SmallDiameter / MillimetresPerInch;
        p.LargeDiameter = p.LargeDiameter / MillimetresPerInch;
    }

    p.ClearanceX = std::fabs(number(NumberField::ClearanceX));
    p.ClearanceZ = std::fabs(number(NumberField::ClearanceZ));

    p.FaceZ = number(NumberField::FaceZ);
    if (p.FaceZ > p.StartpointZ) {
        // A face position in front of the bar's end is taken as the same distance into it.
        p.FaceZ = 2 * p.StartpointZ - p.FaceZ;
    }

    p.CylinderX = std::fabs(number(NumberField::CylinderX));
    if (p.CylinderX > p.SmallDiameter) {
        p.CylinderX = p.SmallDiameter;
    }
    p.CylinderZ = std::fabs(number(NumberField::CylinderZ));
    if (p.Length - CylinderLengthMargin < p.CylinderZ) {
        p.CylinderZ = p.Length;
    }

    p.Feedrate = number(NumberField::Feedrate);
    if (!(p.Feedrate > 0)) {
        // A control stands still at a feed move with F0, or alarms.
        const char* caption = NumberInputOf(NumberField::Feedrate).Caption;
        throw GenerationError(std::string(caption) + ": a feed rate of " +
                                  FormatNumber(p.Feedrate, NumberPattern::Feed) +
                                  ": the control would not move at the program's feed moves, or would alarm. Type "
                                  "a feed above 0.",
                              caption);
    }
    p.RoughingDOC = std::fabs(number(NumberField::RoughingDOC));
    p.FinishDOC = std::fabs(number(NumberField::FinishDOC));
    return p;
}

} // namespace tapergcode
