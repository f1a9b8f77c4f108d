#pragma once

#include "generator/CutParameters.h"
#include "generator/ProgramInputs.h"

namespace tapergcode {

struct Operation;

// How far in front of the face the frame's end leaves the tool when End Z
// is empty: room for a turret to index or a changer to swing, in the
// program's unit.
constexpr double ToolChangeStandOff(bool millimetres)
{
    return millimetres ? 25.0 : 1.0;
}

// The frame's inputs read as numbers, in the program's unit and X mode.
struct FrameValues {
    bool Enabled = false;
    int Tool = 1;
    int Offset = 1;
    bool Reverse = false;
    bool SurfaceSpeed = false;
    double Speed = 0;  // rpm, or the surface speed
    double MaxRpm = 0; // the clamp with surface speed
    bool Coolant = false;
    double Dwell = 0; // seconds
    double EndX = 0;
    double EndZ = 0;
    FrameEnd End = FrameEnd::ToolChangePosition;
};

// Throws GenerationError, naming the input, for a speed or a limit that is
// not above 0, a tool or offset outside 1 to 99, or a negative dwell.
[[nodiscard]] FrameValues ReadProgramFrame(const ProgramInputs& inputs, const CutParameters& p);

// The spindle's start: the tool and its offset, the spindle at a fixed
// speed (with surface speed, the speed the surface speed gives at the bar,
// within the limit: the tool is still far from the work, and G96 there
// would run the spindle to a speed set by wherever the tool stands),
// coolant, and the dwell.
void PlanFrameStart(const FrameValues& frame, const CutParameters& p, bool millimetres, bool diameterMode,
                    Operation& op);

// Surface speed, once the tool stands at the bar: the limit first.
void PlanSurfaceSpeed(const FrameValues& frame, Operation& op);

// Coolant and spindle off, the tool away in X then in Z: to End X and End
// Z, or by the controller's reference return.
void PlanFrameEnd(const FrameValues& frame, Operation& op);

void PlanProgramEnd(Operation& op);

// The rpm a surface speed gives at a diameter (the program's unit), within
// the limit.
double RpmAt(double surfaceSpeed, double diameter, bool millimetres, double maxRpm);

} // namespace tapergcode
