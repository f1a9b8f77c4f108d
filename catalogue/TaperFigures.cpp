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
    figures.TopSlideDegrees = figures.IncludedAngleDegrees / 2;
    return figures;
}

double TailstockSetOver(const taper& entry, double overallLength)
{
    return (entry.LargeDiameter - entry.SmallDiameter) / 2 * overallLength / entry.Length;
}

std::string DegreesMinutesSeconds(double degrees)
{
    if (!std::isfinite(degrees) || std::fabs(degrees) > 360) {
        return "-";
    }
    // Rounded once, to the second, so 59.9999" carries into the minute.
    const long long total = std::llround(std::fabs(degrees) * 3600);
    return std::string(degrees < 0 && total != 0 ? "-" : "") + std::to_string(total / 3600) + "°" +
           std::to_string(total / 60 % 60) + "'" + std::to_string(total % 60) + "\"";
}

} // namespace tapergcode
