#include "toolpath/NoseEnvelope.h"

#include <cmath>
#include <numbers>

namespace tapergcode {

namespace {

// Points of the disc about `centre` (radius coordinates) from angle `from`
// to `to`, measured from the direction toward the axis round to the one
// toward the chuck; the last point included, the first only when asked.
void AddArc(double centreR, double centreZ, double radius, double from, double to, double step, bool withFirst,
            std::vector<ToolPoint>& chain)
{
    const double span = to - from;
    const long long chords = span > 0 ? static_cast<long long>(std::ceil(span / step)) : 0;
    const auto point = [&](double cosine, double sine) {
        chain.push_back({2 * (centreR - radius * cosine), centreZ - radius * sine});
    };
    if (withFirst) {
        point(std::cos(from), std::sin(from));
    }
    if (chords == 0) {
        return;
    }
    // Each point the last turned by one step: a rotation, not a sine and
    // cosine a point (the error grows by an ulp or so a step, over at most a
    // few thousand steps); the last point exactly at `to`.
    const double turn = span / static_cast<double>(chords);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    double cosine = std::cos(from);
    double sine = std::sin(from);
    for (long long i = 1; i < chords; ++i) {
        const double next = cosine * c - sine * s;
        sine = sine * c + cosine * s;
        cosine = next;
        point(cosine, sine);
    }
    point(std::cos(to), std::sin(to));
}

} // namespace

void NoseEnvelope(const ToolPoint& fromCentre, const ToolPoint& toCentre, double radius, double sagitta,
                  std::vector<ToolPoint>& chain)
{
    chain.clear();
    constexpr double Quarter = std::numbers::pi / 2;
    const double step = 2 * std::acos(1 - std::fmin(sagitta / radius, 1.0));
    const double ar = fromCentre.X / 2;
    const double br = toCentre.X / 2;
    const double dr = ar - br;
    const double dz = fromCentre.Z - toCentre.Z;
    // In the direction at angle t (toward the axis at 0, toward the chuck at
    // a quarter turn) the band reaches furthest from the end that stands
    // further that way: `from` while cos t dr + sin t dz < 0.
    const bool fromFirst = dr < 0 || (dr == 0 && dz < 0);
    const bool sameEnd = (dr <= 0 && dz <= 0) || (dr >= 0 && dz >= 0);
    if (sameEnd) {
        const bool fromOnly = dr < 0 || dz < 0 || (dr == 0 && dz == 0);
        const double r = fromOnly ? ar : br;
        const double z = fromOnly ? fromCentre.Z : toCentre.Z;
        AddArc(r, z, radius, 0, Quarter, step, true, chain);
        return;
    }
    const double turn = std::atan2(std::fabs(dr), std::fabs(dz));
    const double firstR = fromFirst ? ar : br;
    const double firstZ = fromFirst ? fromCentre.Z : toCentre.Z;
    const double secondR = fromFirst ? br : ar;
    const double secondZ = fromFirst ? toCentre.Z : fromCentre.Z;
    AddArc(firstR, firstZ, radius, 0, turn, step, true, chain);
    AddArc(secondR, secondZ, radius, turn, Quarter, step, true, chain);
}

} // namespace tapergcode
