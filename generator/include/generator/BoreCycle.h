#pragma once

#include "generator/CutParameters.h"
#include "generator/NoseGeometry.h"

#include <string>
#include <vector>

namespace tapergcode {

struct Operation;
struct CuttingTool;

// A socket's own inputs, read: in the program's unit, X values in its X
// mode.
struct BoreParameters {
    double PilotX = 0;         // the pilot hole, as an X
    double BarDiameter = 0;    // the boring bar's body, always a diameter
    double Reach = 0;          // how deep below the face the bar may go
    double WallClearanceX = 0; // the retract toward the centre, as an X
};

// The captions the socket's inputs are named by in messages.
inline constexpr const char* PilotHoleInput = "Pilot Hole Diameter";
inline constexpr const char* BoringBarInput = "Boring Bar Diameter";
inline constexpr const char* BarReachInput = "Boring Bar Reach";
inline constexpr const char* WallClearanceInput = "Wall Clearance";

// Reads the socket's inputs and stops the generation, naming the input,
// when there is nothing the bar can bore: a pilot hole not smaller than the
// socket's small end (it has taken metal the socket needs), a boring bar
// that does not fit in the pilot hole with the wall clearance on either
// side, a bar that does not reach the socket's bottom, or no clearance to
// retract by.
[[nodiscard]] BoreParameters ReadBoreParameters(const ProgramInputs& inputs, const CutParameters& p, bool diameterMode);

// The control's compensation turns the inside corner at the bottom of the
// wall on the step across to the pilot hole, the last move it compensates:
// where that step is shorter than LeastCompensatedMoveInRadii nose radii
// the control would refuse it (the tool cannot go further in without its
// bar nearing the far wall), so the finishing cut is compensated in the
// path instead, and a warning says why.
void KeepTheBottomStepCompensable(CuttingTool& tool, const CutParameters& p, const BoreParameters& bore,
                                  const ProgramModes& modes, std::vector<std::string>& warnings);

// The program's comments that say what the socket is bored from.
void PlanBoreComments(const BoreParameters& bore, Operation& op);

// The nose allowance of a boring tool. The bore cycle plans the nose's
// corner toward the wall and the chuck (the tip of number 2): it is the
// external allowance seen with X the other way round, so the shift to the
// tool's own tip changes sign and the cuts along the wall run the drop
// further out, toward the wall.
[[nodiscard]] NoseAllowance PlanBoreNoseAllowance(double radius, int tip, NoseCompensation compensation,
                                                  bool diameterMode, double slope);

// Bores the socket: roughing passes parallel to its wall, each a step
// further out, from the pilot hole until the last stands a finishing
// allowance off the wall. Each pass feeds in along Z from in front of the
// face and runs down the wall's line until it meets the pilot hole or
// stands the finishing allowance off the bottom; the tool then backs off
// toward the centre by the wall clearance and only then leaves along Z, so
// it never drags along the wall. Then the finishing cut down the wall,
// across the step at the bottom to the pilot hole, and out along Z. Every
// rapid moves one axis: the bore leaves no room for a slanted one.
//
// With a nose radius the cuts follow the allowance's offset lines; the
// gauge offset moves the finishing cut alone (outward); without roughing
// only the finishing cut is written.
struct BoreCut {
    NoseAllowance Nose;
    double GaugeOffsetX = 0;
    bool Roughing = true;
    RoughingPasses Passes = RoughingPasses::Part;
};
void PlanBoreCycle(const CutParameters& p, const BoreParameters& bore, const ProgramModes& modes, Operation& op,
                   std::vector<std::string>& warnings, const BoreCut& cut);

} // namespace tapergcode
