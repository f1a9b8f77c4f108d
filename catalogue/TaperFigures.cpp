#include "catalogue/TaperFigures.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace tapergcode {

TaperFigures FiguresOf(const taper& entry)
{
    TaperFigures figures;
    const double change = entry.LargeDiameter - entry.SmallDiameter;
    const double slope = entry.Length != 0 ? change / entry.Length : std::numeric_limits<double>::quiet_NaN();
    figures.RatioOneTo = change != 0 ? entry.Length / change : std::numeric_limits<double>::infinity();
    figures.PerFoot = slope * 12;
    figures.PerHundredMillimetres = slope * 100;
    figures.IncludedAngleDegrees = 2 * std::atan(slope / 2) * 180 / std::numbers::pi;
    return figures;
}

} // namespace tapergcode
