#include "CutParameters.h"

#include "ProgramLineWriter.h"
#include "catalogue/LenientStrToFloat.h"
#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"

#include <cmath>

namespace {

// The cylinder may not end closer than this to the taper's large end (in the
// program's unit); a longer one takes the taper's whole length.
constexpr double CylinderLengthMargin = 0.001;

} // namespace

ProgramModes ReadProgramModes(const ProgramInputs& inputs)
{
    // A Fanuc-type control takes X as a diameter, always.
    const bool diameter = inputs.MeasurementMode == 0 || inputs.Machine.Dialect == Controller::Fanuc;
    return ProgramModes{inputs.Units == 0, diameter, inputs.FeedRateMode == 0};
}

CutParameters ReadCutParameters(const ProgramInputs& inputs, const TaperCatalogue& tapers, ProgramLineWriter& writer)
{
    const auto number = [&](const std::string& text, double fieldDefault) {
        return LenientStrToFloat(text, fieldDefault, inputs.DecimalSeparator);
    };
    const ProgramModes modes = ReadProgramModes(inputs);
    CutParameters p;

    p.WaypointX = number(inputs.WaypointX, 0);
    p.WaypointZ = number(inputs.WaypointZ, 0);
    p.StartpointX = number(inputs.StartpointX, 0);
    p.StartpointZ = number(inputs.StartpointZ, 0);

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

    if (p.LargeDiameter > p.StartpointX) {
        // A code line on purpose: the operator must see it even with comments hidden.
        writer.AddCodeLine("(WARNING. BAR DIAMETER TOO SMALL FOR TAPER SELECTED)");
    }

    p.ClearanceX = std::fabs(number(inputs.ClearanceX, 1));
    p.ClearanceZ = std::fabs(number(inputs.ClearanceZ, 1));

    p.FaceZ = number(inputs.FaceZ, 0);
    if (p.FaceZ > p.StartpointZ) {
        // A face position in front of the bar's end is taken as the same distance into it.
        p.FaceZ = 2 * p.StartpointZ - p.FaceZ;
    }

    p.CylinderX = std::fabs(number(inputs.CylinderX, 0));
    if (p.CylinderX > p.SmallDiameter) {
        p.CylinderX = p.SmallDiameter;
    }
    p.CylinderZ = std::fabs(number(inputs.CylinderZ, 0));
    if (p.Length - CylinderLengthMargin < p.CylinderZ) {
        p.CylinderZ = p.Length;
    }

    p.Feedrate = number(inputs.Feedrate, 1);
    p.RoughingDOC = std::fabs(number(inputs.RoughingDOC, 0.5));
    p.FinishDOC = std::fabs(number(inputs.FinishDOC, 0.05));
    return p;
}
