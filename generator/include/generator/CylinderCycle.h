#pragma once

#include "generator/CutParameters.h"
#include "generator/FinishedShape.h"
#include "generator/ProgramInputs.h"

namespace tapergcode {

struct Operation;

// Leaves a plain cylinder of CylinderX by CylinderZ at the free end, in
// front of the taper: the taper is shortened from its small end (keeping its
// slope and large end), the cylinder is roughed along Z at falling X and
// finished. `shape` is ShapeCylinder's: the shortened taper, its start at
// the shoulder, its length and its small diameter there.
// Even passes as the facing cycle's.
void PlanCylinderCycle(const CutParameters& p, const CylinderShape& shape, Operation& op,
                       RoughingPasses passes = RoughingPasses::Part);

} // namespace tapergcode
