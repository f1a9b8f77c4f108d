#pragma once

#include "toolpath/ToolMove.h"

#include <cmath>
#include <numbers>

namespace tapergcode {

// How a control moves the tool on a rapid.
enum class RapidPath {
    Straight, // along the straight line between the ends
    // Each axis at its own full speed ("dog-leg"): both move at once until
    // one arrives, then the other alone. Without the axes' rates the check
    // takes every path the tool may take, the rectangle between the ends.
    DogLeg
};

struct RapidMotion {
    RapidPath Path = RapidPath::Straight;
    // The X slide's and the Z slide's rapid rates (mm/min, X along its own
    // travel, a radius); 0 when unknown.
    double RateX = 0;
    double RateZ = 0;

    bool RatesKnown() const { return RateX > 0 && RateZ > 0; }
};

// Where a dog-leg rapid with known rates turns: both axes move at their
// own full speed until the sooner one arrives.
inline ToolPoint DogLegCorner(const ToolMove& move, const RapidMotion& rapids)
{
    const double dr = (move.End.X - move.Start.X) / 2;
    const double dz = move.End.Z - move.Start.Z;
    const double both = std::fmin(std::fabs(dr) / rapids.RateX, std::fabs(dz) / rapids.RateZ);
    return {move.Start.X + 2 * std::copysign(both * rapids.RateX, dr),
            move.Start.Z + std::copysign(both * rapids.RateZ, dz)};
}

// The arcs' chords are at most this far from the arc (mm): a fiftieth of
// the smallest depth the check reports, so following chords changes no
// finding.
inline constexpr double CheckSagitta = 1e-5;

// The angle an arc turns through (radians, 0 to 2 pi; a whole turn when it
// ends where it starts), and its radius at the start.
struct ArcSweep {
    double StartAngle = 0;
    double Turn = 0; // signed: negative clockwise
    double StartRadius = 0;
    double EndRadius = 0;
};

inline ArcSweep SweepOfArc(const ToolMove& move)
{
    const double zc = move.Centre.Z;
    const double rc = move.Centre.X / 2;
    const double a0 = std::atan2(move.Start.X / 2 - rc, move.Start.Z - zc);
    const double a1 = std::atan2(move.End.X / 2 - rc, move.End.Z - zc);
    constexpr double Whole = 2 * std::numbers::pi;
    double turn = move.Clockwise ? a0 - a1 : a1 - a0;
    while (turn <= 0) {
        turn += Whole;
    }
    while (turn > Whole) {
        turn -= Whole;
    }
    return {a0, move.Clockwise ? -turn : turn, std::hypot(move.Start.X / 2 - rc, move.Start.Z - zc),
            std::hypot(move.End.X / 2 - rc, move.End.Z - zc)};
}

// How many chords follow the arc within `sagitta`.
inline double ChordCount(const ToolMove& move, double sagitta)
{
    const ArcSweep arc = SweepOfArc(move);
    const double radius = std::fmax(arc.StartRadius, arc.EndRadius);
    if (!(radius > sagitta)) {
        return 1;
    }
    const double step = 2 * std::acos(1 - sagitta / radius);
    return std::ceil(std::fabs(arc.Turn) / step);
}

// Calls visit(from, to) for each straight piece of the move: the move
// itself when it is straight, for an arc `chords` chords, the first from
// its start and the last to its end exactly.
template <class Visit> void ForEachChord(const ToolMove& move, double chords, Visit visit)
{
    if (!move.Arc || chords <= 1) {
        visit(move.Start, move.End);
        return;
    }
    const ArcSweep arc = SweepOfArc(move);
    const long long count = static_cast<long long>(chords);
    ToolPoint from = move.Start;
    for (long long i = 1; i < count; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(count);
        const double angle = arc.StartAngle + arc.Turn * share;
        const double radius = arc.StartRadius + (arc.EndRadius - arc.StartRadius) * share;
        const ToolPoint to{move.Centre.X + 2 * radius * std::sin(angle), move.Centre.Z + radius * std::cos(angle)};
        visit(from, to);
        from = to;
    }
    visit(from, move.End);
}

} // namespace tapergcode
