#pragma once

// A stretch of the stock read against an envelope's over a span of Z, either
// of them straight or along a nose's arc chords: private to the library.
#include "toolpath/NoseEnvelope.h"
#include "toolpath/RadiusProfile.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tapergcode::stock {

// Depths that differ by no more than this (mm, a millionth of a micron)
// are one depth to the largest-cut figure: along two chains of chords one
// above the other the depth is the same but for the rounding, and finding
// its largest rounding would follow every chord.
inline constexpr double DepthSlack = 1e-9;

// The envelope's radius over a stretch on which it has no corner but an
// arc's: the piece (or the tail) that holds the stretch, so a face in the
// envelope at either end is seen from inside the stretch. The stock's own
// pieces are read the same way.
struct Stretch {
    RadiusProfile::Piece Line;     // Z1 > Z0 for a piece; Z1 == Z0 for the tail, R1 its radius
    const ChordArc* Arc = nullptr; // the chords Line follows, if it follows an arc
    // The line's own radius, below the axis too.
    double Signed(double z) const
    {
        if (!(Line.Z1 > Line.Z0)) {
            return Line.R1;
        }
        if (z <= Line.Z0) {
            return Line.R0;
        }
        if (z >= Line.Z1) {
            return Line.R1;
        }
        return Arc ? Arc->At(z) : Line.R0 + (Line.R1 - Line.R0) * (z - Line.Z0) / (Line.Z1 - Line.Z0);
    }
    double At(double z) const { return std::max(Signed(z), 0.0); }
};

// One of two stretches read against each other over [A, B]: its radius
// at both ends (unsigned only where the caller clamps it) and, along an
// arc's chords, the corners strictly inside (none when First > Last).
struct Side {
    const Stretch* Of = nullptr;
    double AtA = 0;
    double AtB = 0;
    long long First = 1;
    long long Last = 0;

    long long Corners() const { return Last - First + 1; }
};

// The stock's piece and an envelope's stretch over [A, B].
struct Span {
    double A = 0;
    double B = 0;
    Side Mine;
    Side Cut;

    bool FollowsArc() const { return Mine.Of->Arc || Cut.Of->Arc; }
};

inline Stretch StretchOf(const RadiusProfile::Piece& piece, const std::vector<ChordArc>& arcs)
{
    return {piece, piece.Arc == RadiusProfile::NoArc ? nullptr : &arcs[piece.Arc]};
}
// The corners of an arc's chords strictly between Z a and b, as the first
// and last k (none when first > last); their Z falls as k grows.
std::pair<long long, long long> CornersWithin(const ChordArc& arc, double a, double b);
Span SpanOf(const Stretch& mine, const Stretch& cut, double a, double b);
// Parts a span at the middle corner of the side with more corners inside,
// so that each part holds fewer; false when both run straight over it (then
// they are compared as two straight lines).
bool Split(const Span& span, Span& left, Span& right);

// How the stock's height above the envelope runs over a span, as far as
// the kinds of its two sides tell: only rising or only falling (two chains
// of one nose's chords, or two lines), highest inside (a straight stock
// over chords), lowest inside (chords over a straight envelope), or not
// known (chords of two noses). Where it is known, its ends settle where it
// can be least or most (but for the chords' rounding).
enum class DepthShape { Unknown, Monotone, HighestInside, LowestInside };
DepthShape ShapeOf(const Span& span);

// The depth the stock stands above the envelope over a span (never below
// 0): at its ends, and bounds for all of it.
double DepthAtA(const Span& span);
double DepthAtB(const Span& span);
double LeastDepth(const Span& span);
double MostDepth(const Span& span);
// At least the deepest sample of a span, and exactly it where one side is
// straight or both are one nose's chords.
double UpperDepth(const Span& span);
// Whether a sample of the span may stand deeper than `depth`: the ends'
// bound first, the closer one (which may search the chords) only where
// that does not settle it.
bool MayStandDeeper(const Span& span, double depth);
// Keeps the deepest sample of a span in `deepest`, give or take DepthSlack.
void DeepestOf(const Span& span, RadiusProfile::Excess& deepest);

// Calls emit(z, depth, radius, line) at both ends of every stretch of the
// span on which neither side has a corner, in order, but for a part whose
// bounds skip(span) accepts: that part is given by its two ends alone.
// Returns false once emit has asked to stop.
template <class Skip, class Emit> bool WalkDepths(const Span& span, const Skip& skip, const Emit& emit)
{
    if (span.FollowsArc() && !skip(span)) {
        Span left;
        Span right;
        if (Split(span, left, right)) {
            return WalkDepths(left, skip, emit) && WalkDepths(right, skip, emit);
        }
    }
    const std::size_t line = span.Mine.Of->Line.Line;
    return emit(span.A, DepthAtA(span), span.Mine.AtA, line) && emit(span.B, DepthAtB(span), span.Mine.AtB, line);
}

// Calls visit(a, b, mineA, mineB, cutA, cutB, cutChord) for every stretch
// of the span on which neither side has a corner, in order, with both
// sides' radii at its ends: at a corner its own, and the other side's on
// the chord that holds it, as parting the span there gives them (Split).
// cutChord is the envelope's chord over the stretch (-1 off an arc).
template <class Visit> void ForEachCornerStretch(const Span& span, const Visit& visit)
{
    const ChordArc* mine = span.Mine.Of->Arc;
    const ChordArc* cut = span.Cut.Of->Arc;
    // The next corner of each toward +Z (their k falls as Z grows).
    long long nextMine = mine ? span.Mine.Last : -1;
    long long nextCut = cut ? span.Cut.Last : -1;
    const long long endMine = mine ? span.Mine.First : 0;
    const long long endCut = cut ? span.Cut.First : 0;
    double z = span.A;
    double radius = span.Mine.AtA;
    double envelope = span.Cut.AtA;
    for (;;) {
        const bool mineLeft = mine && nextMine >= endMine;
        const bool cutLeft = cut && nextCut >= endCut;
        if (!mineLeft && !cutLeft) {
            break;
        }
        const double mineZ = mineLeft ? mine->CornerZ(nextMine) : span.B;
        const double cutZ = cutLeft ? cut->CornerZ(nextCut) : span.B;
        const double at = std::min(mineZ, cutZ);
        const double r = mineLeft && mineZ == at ? mine->CornerR(nextMine)
                         : mine                  ? mine->OnChord(std::clamp(nextMine, 0LL, mine->Chords - 1), at)
                                                 : span.Mine.Of->Signed(at);
        const double e = cutLeft && cutZ == at ? cut->CornerR(nextCut)
                         : cut                 ? cut->OnChord(std::clamp(nextCut, 0LL, cut->Chords - 1), at)
                                               : span.Cut.Of->Signed(at);
        visit(z, at, radius, r, envelope, e, cut ? std::clamp(nextCut, 0LL, cut->Chords - 1) : -1);
        if (mineLeft && mineZ == at) {
            --nextMine;
        }
        if (cutLeft && cutZ == at) {
            --nextCut;
        }
        z = at;
        radius = r;
        envelope = e;
    }
    visit(z, span.B, radius, span.Mine.AtB, envelope, span.Cut.AtB,
          cut ? std::clamp(nextCut, 0LL, cut->Chords - 1) : -1);
}

// Calls emit(z, depth, radius, line) at both ends of every stretch of the
// span on which neither side has a corner, in order: every sample, as
// WalkDepths gives them with nothing passed over, the corners taken in
// turn rather than by halving.
template <class Emit> void EverySample(const Span& span, const Emit& emit)
{
    const std::size_t line = span.Mine.Of->Line.Line;
    const auto depth = [](double r, double e) { return std::max(0.0, r - std::max(e, 0.0)); };
    ForEachCornerStretch(span,
                         [&](double a, double b, double mineA, double mineB, double cutA, double cutB, long long) {
                             emit(a, depth(mineA, cutA), mineA, line);
                             emit(b, depth(mineB, cutB), mineB, line);
                         });
}

} // namespace tapergcode::stock
