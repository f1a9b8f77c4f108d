#pragma once

#include "generator/CutParameters.h"
#include "generator/ProgramInputs.h"

namespace tapergcode {

struct Operation;

// Faces the bar's end back to FaceZ while the bar still has its full
// diameter (the stiffest it will be): roughing passes one roughing depth
// apart stop FinishDOC short of FaceZ, then a finishing pass at FaceZ. Every
// face cut runs across the centre line to X = -FinishDOC so that no pip is
// left. The faced end, where what follows starts, is FacedEndZ.
// A nose radius runs every face cut `overtravelX` further, so the nose's
// side reaches the centre line.
// Even passes (RoughingPasses::Even) start a step into the metal and
// leave FinishDOC exactly, no step deeper than the roughing depth.
void PlanFacingCycle(const CutParameters& p, Operation& op, double overtravelX = 0,
                     RoughingPasses passes = RoughingPasses::Part);

} // namespace tapergcode
