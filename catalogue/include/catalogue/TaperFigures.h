#pragma once

#include "catalogue/Taper.h"

#include <string>

namespace tapergcode {

// The figures a machinist reads a taper by, worked out from its length and
// its two diameters.
struct TaperFigures {
    double RatioOneTo = 0;            // the taper on diameter as 1:x; infinite when the diameter does not change
    double PerFoot = 0;               // diameter change per foot of length, in inches
    double PerHundredMillimetres = 0; // diameter change per 100 mm of length, in mm
    double IncludedAngleDegrees = 0;  // the angle between opposite sides
    // A manual lathe's top slide (compound) turned to half the included
    // angle cuts the taper.
    double TopSlideDegrees = 0;
};

TaperFigures FiguresOf(const taper& entry);

// The tailstock's set-over that turns the taper between centres on a part
// `overallLength` long (the entry's unit, mm): half the diameter change,
// times the overall length over the taper's.
double TailstockSetOver(const taper& entry, double overallLength);

// "1°25'50\"": whole degrees, minutes and seconds, rounded to the second.
std::string DegreesMinutesSeconds(double degrees);

} // namespace tapergcode
