#pragma once

#include "CutParameters.h"

class ProgramLineWriter;

// Leaves a plain cylinder of CylinderX by CylinderZ at the free end, in
// front of the taper: the taper is shortened from its small end (keeping its
// slope and large end), the cylinder is roughed along Z at falling X and
// finished, and the working start Z moves to the shoulder.
void WriteCylinderCycle(CutParameters& p, ProgramLineWriter& writer);
