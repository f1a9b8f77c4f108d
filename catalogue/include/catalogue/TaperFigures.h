#pragma once

#include "catalogue/Taper.h"

namespace tapergcode {

// The figures a machinist reads a taper by, worked out from its length and
// its two diameters.
struct TaperFigures {
    double RatioOneTo = 0;            // the taper on diameter as 1:x; infinite when the diameter does not change
    double PerFoot = 0;               // diameter change per foot of length, in inches
    double PerHundredMillimetres = 0; // diameter change per 100 mm of length, in mm
    double IncludedAngleDegrees = 0;  // the angle between opposite sides
};

TaperFigures FiguresOf(const taper& entry);

} // namespace tapergcode
