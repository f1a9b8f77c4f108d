#include "toolpath/NoseEnvelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tapergcode {

long long ChordArc::ChordAt(double z) const
{
    // The corners' Z fall as k grows: the last corner at or above z. A
    // stretch mostly starts or ends at the arc's own ends; else the count
    // still in question is halved (no branch to mispredict).
    if (Chords < 2 || z > CornerZ(1)) {
        return 0;
    }
    if (z <= CornerZ(Chords - 1)) {
        return Chords - 1;
    }
    long long low = 0;
    long long count = Chords - 1; // corners above low still in question
    while (count > 0) {
        const long long half = (count + 1) / 2;
        low += CornerZ(low + half) >= z ? half : 0;
        count -= half;
    }
    return low;
}

double ChordArc::At(double z) const
{
    return OnChord(ChordAt(z), z);
}

double ChordArc::OnChord(long long k, double z) const
{
    // The chord as a piece from its corner toward the chuck to the other.
    const double z0 = CornerZ(k + 1);
    const double z1 = CornerZ(k);
    const double r0 = CornerR(k + 1);
    const double r1 = CornerR(k);
    if (z <= z0) {
        return r0;
    }
    if (z >= z1) {
        return r1;
    }
    return r0 + (r1 - r0) * (z - z0) / (z1 - z0);
}

namespace {

ChordArc Arc(double centreR, double centreZ, double radius, double from, double to, double step)
{
    const double span = to - from;
    const long long chords = span > 0 ? static_cast<long long>(std::ceil(span / step)) : 0;
    return {centreR, centreZ, radius, from, to, chords};
}

} // namespace

NoseBand NoseArcs(const ToolPoint& fromCentre, const ToolPoint& toCentre, double radius, double sagitta)
{
    constexpr double Quarter = std::numbers::pi / 2;
    const double step = 2 * std::acos(1 - std::fmin(sagitta / radius, 1.0));
    const double ar = fromCentre.X / 2;
    const double br = toCentre.X / 2;
    const double dr = ar - br;
    const double dz = fromCentre.Z - toCentre.Z;
    NoseBand band;
    // In the direction at angle t (toward the axis at 0, toward the chuck at
    // a quarter turn) the band reaches furthest from the end that stands
    // further that way: `from` while cos t dr + sin t dz < 0.
    const bool fromFirst = dr < 0 || (dr == 0 && dz < 0);
    const bool sameEnd = (dr <= 0 && dz <= 0) || (dr >= 0 && dz >= 0);
    if (sameEnd) {
        const bool fromOnly = dr < 0 || dz < 0 || (dr == 0 && dz == 0);
        band.Arcs[0] = Arc(fromOnly ? ar : br, fromOnly ? fromCentre.Z : toCentre.Z, radius, 0, Quarter, step);
        band.Count = 1;
        return band;
    }
    const double turn = std::atan2(std::fabs(dr), std::fabs(dz));
    band.Arcs[0] = Arc(fromFirst ? ar : br, fromFirst ? fromCentre.Z : toCentre.Z, radius, 0, turn, step);
    band.Arcs[1] = Arc(fromFirst ? br : ar, fromFirst ? toCentre.Z : fromCentre.Z, radius, turn, Quarter, step);
    band.Count = 2;
    return band;
}

namespace {

// Calls visit(cosine, sine) for every corner of the arc in turn, as
// UnitCorners keeps them.
template <class Visit> void ForEachUnitCorner(const ChordArc& arc, Visit visit)
{
    double cosine = std::cos(arc.From);
    double sine = std::sin(arc.From);
    visit(cosine, sine);
    if (arc.Chords == 0) {
        return;
    }
    const double turn = (arc.To - arc.From) / static_cast<double>(arc.Chords);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    for (long long i = 1; i < arc.Chords; ++i) {
        const double next = cosine * c - sine * s;
        sine = sine * c + cosine * s;
        cosine = next;
        visit(cosine, sine);
    }
    visit(std::cos(arc.To), std::sin(arc.To));
}

} // namespace

void UnitCorners(const ChordArc& arc, std::vector<double>& unit)
{
    unit.clear();
    unit.reserve(static_cast<std::size_t>(2 * arc.Chords + 2));
    ForEachUnitCorner(arc, [&](double cosine, double sine) {
        unit.push_back(cosine);
        unit.push_back(sine);
    });
}

void NoseEnvelope(const NoseBand& band, std::vector<ToolPoint>& chain)
{
    chain.clear();
    for (int i = 0; i < band.Count; ++i) {
        const ChordArc& arc = band.Arcs[i];
        if (arc.Unit) {
            for (long long k = 0; k <= arc.Chords; ++k) {
                chain.push_back({2 * arc.CornerR(k), arc.CornerZ(k)});
            }
            continue;
        }
        ForEachUnitCorner(arc, [&](double cosine, double sine) {
            chain.push_back({2 * (arc.CentreR - arc.Radius * cosine), arc.CentreZ - arc.Radius * sine});
        });
    }
}

} // namespace tapergcode
