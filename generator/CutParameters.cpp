#include "generator/CutParameters.h"

#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/ControllerDialect.h"
#include "generator/NumericInputs.h"
#include "text/LenientStrToFloat.h"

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
    const auto number = [&](std::string ProgramInputs::*field) {
        return LenientStrToFloat(inputs.*field, NumericDefault(field), inputs.DecimalSeparator);
    };
    const ProgramModes modes = ReadProgramModes(inputs);
    CutParameters p;

    p.WaypointX = number(&ProgramInputs::WaypointX);
    p.WaypointZ = number(&ProgramInputs::WaypointZ);
    p.StartpointX = number(&ProgramInputs::StartpointX);
    p.StartpointZ = number(&ProgramInputs::StartpointZ);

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

    p.ClearanceX = std::fabs(number(&ProgramInputs::ClearanceX));
    p.ClearanceZ = std::fabs(number(&ProgramInputs::ClearanceZ));

    p.FaceZ = number(&ProgramInputs::FaceZ);
    if (p.FaceZ > p.StartpointZ) {
        // A face position in front of the bar's end is taken as the same distance into it.
        p.FaceZ = 2 * p.StartpointZ - p.FaceZ;
    }

    p.CylinderX = std::fabs(number(&ProgramInputs::CylinderX));
    if (p.CylinderX > p.SmallDiameter) {
        p.CylinderX = p.SmallDiameter;
    }
    p.CylinderZ = std::fabs(number(&ProgramInputs::CylinderZ));
    if (p.Length - CylinderLengthMargin < p.CylinderZ) {
        p.CylinderZ = p.Length;
    }

    p.Feedrate = number(&ProgramInputs::Feedrate);
    p.RoughingDOC = std::fabs(number(&ProgramInputs::RoughingDOC));
    p.FinishDOC = std::fabs(number(&ProgramInputs::FinishDOC));
    return p;
}

} // namespace tapergcode
