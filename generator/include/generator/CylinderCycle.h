#pragma once

#include "generator/CutParameters.h"
#include "generator/FinishedShape.h"

namespace tapergcode {

class ProgramLineWriter;

// Leaves a plain cylinder of CylinderX by CylinderZ at the free end, in
// front of the taper: the taper is shortened from its small end (keeping its
// slope and large end), the cylinder is roughed along Z at falling X and
// finished. Returns the shortened taper: its start at the shoulder, its
// length and its small diameter there.
[[nodiscard]] CylinderShape WriteCylinderCycle(const CutParameters& p, ProgramLineWriter& writer);

} // namespace tapergcode
