#pragma once

#include "generator/CutParameters.h"
#include "generator/NoseGeometry.h"

#include <string>
#include <vector>

namespace tapergcode {

struct Operation;

// Turns the taper: roughing passes parallel to the taper, each one step
// deeper, from the bar's outside inward until the last stands a finishing
// allowance off the small end; a cut that would leave the bar ends at the
// bar's X. Then the finishing cut along the taper line, small end to large
// end, and the tool backs away.
//
// A roughing pass steps X by the depth of cut divided by the cosine of half
// the cut angle (about 1.38 times the depth on diameter for a Morse taper);
// a pass cut short at the bar can take up to twice that step. Radius
// programming cuts the same metal as diameter programming: the angle is worked out from the slope
// on diameter and the steps are halved, so the radius program is the
// diameter program with every X halved.
//
// A taper whose diameter grows faster than its length has no cut angle (the
// arc cosine is undefined): the passes are then written with X values that
// are not numbers, as the arithmetic gives them, and a warning is added to
// `warnings`.
//
// Even passes (RoughingPasses::Even) run parallel to the taper too, all one
// X step apart, none deeper than the roughing depth in X, the first a step
// below the bar at the small end, the last FinishDOC above the taper's line
// exactly; a pass that meets the bar ends there.
//
// With a nose radius the passes follow the allowance's offset lines; the
// gauge offset moves the finishing cut alone; without roughing only the
// finishing cut is written (a spring pass).
struct TaperCut {
    NoseAllowance Nose;
    double GaugeOffsetX = 0;
    bool Roughing = true;
    RoughingPasses Passes = RoughingPasses::Part;
};
void PlanTaperCycle(const CutParameters& p, const ProgramModes& modes, Operation& op,
                    std::vector<std::string>& warnings, const TaperCut& cut = {});

// The steps of cuts parallel to a taper: a depth of cut measured square
// to the surface, as X steps. `warnings` is told of a taper too steep for
// a cut angle (its steps are then not numbers).
struct TaperPassSteps {
    double Slope;      // X (the program's X mode) per unit along Z
    double RoughStep;  // X from one roughing pass to the next
    double FinishStep; // X allowance left for the finishing cut
};
// Stops the generation when the taper has no length.
TaperPassSteps PlanTaperPassSteps(const CutParameters& p, const ProgramModes& modes,
                                  std::vector<std::string>& warnings);

// a + b, leaving a as it is when b is 0 (-0 + 0 would write "0" for "-0"):
// an allowance of nothing changes no number written.
inline double Plus(double a, double b)
{
    return b == 0 ? a : a + b;
}

// Degrees, with the pi and 180 of the cycle's arithmetic.
double ArcCosDeg(double x);
double CosDeg(double angle);

} // namespace tapergcode
