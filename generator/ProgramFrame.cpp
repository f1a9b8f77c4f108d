#include "generator/ProgramFrame.h"

#include "generator/ControllerDialect.h"
#include "generator/GenerationError.h"
#include "generator/MachiningPlan.h"
#include "generator/NumberInputs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tapergcode {

namespace {

constexpr const char* SpeedInput = "Spindle Speed";
constexpr const char* MaxRpmInput = "Max RPM";
constexpr const char* DwellInput = "Dwell";
constexpr const char* ToolInput = "Tool Number";

} // namespace

double RpmAt(double surfaceSpeed, double diameter, bool millimetres, double maxRpm)
{
    // m/min over a diameter in mm, or ft/min over inches.
    const double perTurn = std::numbers::pi * std::fabs(diameter) / (millimetres ? 1000.0 : 12.0);
    const double rpm = perTurn > 0 ? surfaceSpeed / perTurn : maxRpm;
    return std::min(rpm, maxRpm);
}

FrameValues ReadProgramFrame(const ProgramInputs& inputs, const CutParameters& p)
{
    const ProgramFrame& frame = inputs.Frame;
    FrameValues values;
    values.Enabled = frame.Enabled;
    if (!frame.Enabled) {
        return values;
    }
    const auto number = [&](NumberField field, std::optional<double> fallback = std::nullopt) {
        return NumberInputValue(inputs, field, fallback);
    };
    if (!ProgramFrame::IsToolNumber(frame.ToolNumber) || !ProgramFrame::IsToolNumber(frame.OffsetNumber)) {
        throw GenerationError("Tool Number: the tool and its offset are numbered 1 to 99.", ToolInput);
    }
    values.Tool = frame.ToolNumber;
    // A Sinumerik's D is the active tool's cutting edge, D1 to D9 ("The nine
    // tool cutting edges are assigned to the D functions D1 to D9", 808D
    // programming manual): the edge asked, never the tool number.
    if (DialectOf(inputs.Machine.Dialect).ToolCall == ToolCallWords::ToolAndEdge) {
        if (!ProgramFrame::IsCuttingEdge(frame.CuttingEdge)) {
            throw GenerationError("Cutting Edge: a Sinumerik tool's cutting edges are D1 to D9.", ToolInput);
        }
        values.Offset = frame.CuttingEdge;
    } else {
        values.Offset = frame.OffsetNumber;
    }
    values.Reverse = frame.Reverse;
    values.SurfaceSpeed = frame.SurfaceSpeed;
    values.Speed = number(NumberField::Speed);
    if (!(values.Speed > 0) || !std::isfinite(values.Speed)) {
        throw GenerationError(std::string("Spindle Speed: type a speed above 0 (") +
                                  (frame.SurfaceSpeed ? "the surface speed" : "rpm") + ").",
                              SpeedInput);
    }
    const ControllerDialect& dialect = DialectOf(inputs.Machine.Dialect);
    if (frame.SurfaceSpeed && dialect.SpindleLimitLetter == 0 && !dialect.CoordinateSettingLimitsSpindle &&
        *dialect.SpindleLimitWord == '\0') {
        throw GenerationError(std::string("Spindle Speed: a ") + dialect.Name +
                                  " program cannot limit the spindle under constant surface speed (G96), so none "
                                  "is written: choose rpm.",
                              SpeedInput);
    }
    // A limit is a whole rpm, rounded down: rounding 2200.5 up would let
    // the spindle past the limit asked.
    values.MaxRpm = std::floor(number(NumberField::MaxRpm));
    if (frame.SurfaceSpeed && (!(values.MaxRpm >= 1) || !std::isfinite(values.MaxRpm))) {
        throw GenerationError("Max RPM: constant surface speed needs the spindle's limit, 1 rpm or more: without it "
                              "the spindle runs away as the tool nears the centre.",
                              MaxRpmInput);
    }
    values.Coolant = frame.Coolant;
    values.Dwell = number(NumberField::Dwell);
    if (values.Dwell < 0 || !std::isfinite(values.Dwell)) {
        throw GenerationError("Dwell: the seconds the spindle takes to reach speed, 0 or more.", DwellInput);
    }
    // Unless asked otherwise the tool ends where a turret may index or a
    // changer swing: twice the clearance outside the bar, and 25 mm (1 in)
    // in front of the face, not at the approach point a millimetre off it.
    values.EndX = number(NumberField::EndX, p.StartpointX + 2 * p.ClearanceX);
    values.EndZ = number(NumberField::EndZ, p.StartpointZ + ToolChangeStandOff(ReadProgramModes(inputs).Millimetres));
    values.End = frame.End;
    return values;
}

void PlanFrameStart(const FrameValues& frame, const CutParameters& p, bool millimetres, bool diameterMode,
                    Operation& op)
{
    op.AddCommentLine("(Tool, Spindle and Coolant)");
    op.AddFrameWord(FrameWord::ToolCall, frame.Tool, frame.Offset);
    const double barDiameter = diameterMode ? p.StartpointX : 2 * p.StartpointX;
    const double rpm = frame.SurfaceSpeed ? RpmAt(frame.Speed, barDiameter, millimetres, frame.MaxRpm) : frame.Speed;
    op.AddFrameWord(FrameWord::SpindleAtRpm, rpm, frame.Reverse ? 1 : 0);
    if (frame.Coolant) {
        op.AddFrameWord(FrameWord::Coolant, 1);
    }
    if (frame.Dwell > 0) {
        op.AddFrameWord(FrameWord::Dwell, frame.Dwell);
    }
}

void PlanSurfaceSpeed(const FrameValues& frame, Operation& op)
{
    if (frame.SurfaceSpeed) {
        op.AddFrameWord(FrameWord::SurfaceSpeed, frame.Speed, frame.MaxRpm);
    }
}

void PlanFrameEnd(const FrameValues& frame, Operation& op)
{
    op.AddCommentLine("(Coolant and Spindle Off, Tool Away)");
    if (frame.Coolant) {
        op.AddFrameWord(FrameWord::Coolant, 0);
    }
    op.AddFrameWord(FrameWord::SpindleStop);
    if (frame.End == FrameEnd::ReferenceReturn) {
        op.AddFrameWord(FrameWord::ReferenceReturn, frame.EndX);
        return;
    }
    // X first: off the work before travelling along it.
    op.AddOneAxisMove(Axis::X, frame.EndX);
    op.AddOneAxisMove(Axis::Z, frame.EndZ);
}

void PlanProgramEnd(Operation& op)
{
    op.AddFrameWord(FrameWord::ProgramEnd);
}

} // namespace tapergcode
