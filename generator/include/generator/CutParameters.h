#pragma once

#include "generator/ProgramInputs.h"

#include <string>

namespace tapergcode {

class TaperCatalogue;

// The working values of one generation. Lengths are in the program's unit
// (millimetres or inches) and X values in its X mode (diameters or radii):
// the operator's values are taken as typed, only the taper is converted.
struct CutParameters {
    double WaypointX = 0;
    double WaypointZ = 0;
    double StartpointX = 0; // X of the bar's outside
    double StartpointZ = 0; // Z of the bar's end; moved by the facing and cylinder cycles
    double Length = 0;
    double SmallDiameter = 0;
    double LargeDiameter = 0;
    std::string Name;
    double ClearanceX = 1;
    double ClearanceZ = 1;
    double FaceZ = 0;
    double CylinderX = 0;
    double CylinderZ = 0;
    double Feedrate = 1;
    double RoughingDOC = 0.5;
    double FinishDOC = 0.05;
};

// The three radio groups: the first item is the one choice, any other index,
// no selection included, the other.
struct ProgramModes {
    bool Millimetres = true;
    bool DiameterMode = true;
    bool FeedPerMinute = true;
};

ProgramModes ReadProgramModes(const ProgramInputs& inputs);

// Reads every input into CutParameters and copies the selected taper,
// converted to the program's unit and X mode. Throws TaperIndexError when
// no taper is selected.
CutParameters ReadCutParameters(const ProgramInputs& inputs, const TaperCatalogue& tapers);

} // namespace tapergcode
