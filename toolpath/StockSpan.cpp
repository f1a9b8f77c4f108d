#include "StockSpan.h"

#include <cmath>
#include <tuple>

namespace tapergcode::stock {

using Piece = RadiusProfile::Piece;

std::pair<long long, long long> CornersWithin(const ChordArc& arc, double a, double b)
{
    long long first = arc.ChordAt(b) + 1;
    while (first <= arc.Chords && arc.CornerZ(first) >= b) {
        ++first;
    }
    long long last = arc.ChordAt(a);
    while (last >= 0 && arc.CornerZ(last) <= a) {
        --last;
    }
    return {first, last};
}

namespace {

// Along an arc, the chord that holds the side's start and the one that
// holds its end: the chord below its first corner toward +Z, and the one
// above its last toward the chuck.
long long ChordFromA(const Side& side)
{
    return std::clamp(side.Last, 0LL, side.Of->Arc->Chords - 1);
}
long long ChordToB(const Side& side)
{
    return std::clamp(side.First - 1, 0LL, side.Of->Arc->Chords - 1);
}

Side SideOf(const Stretch& stretch, double a, double b)
{
    if (!stretch.Arc) {
        return {&stretch, stretch.Signed(a), stretch.Signed(b)};
    }
    Side side{&stretch, 0, 0};
    std::tie(side.First, side.Last) = CornersWithin(*stretch.Arc, a, b);
    const Piece& piece = stretch.Line;
    side.AtA = a <= piece.Z0 ? piece.R0 : stretch.Arc->OnChord(ChordFromA(side), a);
    side.AtB = b >= piece.Z1 ? piece.R1 : stretch.Arc->OnChord(ChordToB(side), b);
    return side;
}

} // namespace

Span SpanOf(const Stretch& mine, const Stretch& cut, double a, double b)
{
    return {a, b, SideOf(mine, a, b), SideOf(cut, a, b)};
}

// The values at the parting are the corner's own and the other side's on
// the chord that holds it, as a piece per chord would give them.
bool Split(const Span& span, Span& left, Span& right)
{
    const bool byMine = span.Mine.Corners() >= span.Cut.Corners();
    const Side& by = byMine ? span.Mine : span.Cut;
    const Side& other = byMine ? span.Cut : span.Mine;
    if (by.Corners() <= 0) {
        return false;
    }
    const ChordArc& arc = *by.Of->Arc;
    const long long middle = by.First + (by.Last - by.First) / 2;
    const double at = arc.CornerZ(middle);
    Side byLeft{by.Of, by.AtA, arc.CornerR(middle), middle + 1, by.Last}; // [A, at]: the corners toward the chuck
    Side byRight{by.Of, byLeft.AtB, by.AtB, by.First, middle - 1};
    Side otherLeft = other;
    Side otherRight = other;
    double otherAt = 0;
    if (other.Of->Arc) {
        // Its corners about `at`, found among those inside the span: the
        // last standing at or above it (its Z falls as k grows).
        const ChordArc& its = *other.Of->Arc;
        long long low = other.First - 1; // at or above `at`, or the chord over the span's end
        long long high = other.Last;
        while (low < high) {
            const long long probe = low + (high - low + 1) / 2;
            if (its.CornerZ(probe) >= at) {
                low = probe;
            } else {
                high = probe - 1;
            }
        }
        const long long chord = std::clamp(low, 0LL, its.Chords - 1);
        otherAt = its.OnChord(chord, at);
        // Its corners below `at` go left; above it, right; one at it, neither.
        otherLeft.First = std::max(low + 1, other.First);
        otherRight.Last = std::min(low >= other.First && its.CornerZ(low) == at ? low - 1 : low, other.Last);
    } else {
        otherAt = other.Of->Signed(at);
    }
    otherLeft.AtB = otherAt;
    otherRight.AtA = otherAt;
    left = {span.A, at, byMine ? byLeft : otherLeft, byMine ? otherLeft : byLeft};
    right = {at, span.B, byMine ? byRight : otherRight, byMine ? otherRight : byRight};
    return true;
}

// The depth the stock stands above the envelope over a span (never below
// 0): at its ends, and bounds for all of it. Both only fall toward +Z, so
// nowhere is it less than the stock's lowest less the envelope's highest,
// nor more than the other way round.
double DepthAtA(const Span& span)
{
    return std::max(0.0, span.Mine.AtA - std::max(span.Cut.AtA, 0.0));
}
double DepthAtB(const Span& span)
{
    return std::max(0.0, span.Mine.AtB - std::max(span.Cut.AtB, 0.0));
}
double LeastDepth(const Span& span)
{
    const DepthShape shape = ShapeOf(span);
    if (shape == DepthShape::Monotone || shape == DepthShape::HighestInside) {
        return std::min(DepthAtA(span), DepthAtB(span));
    }
    return std::max(0.0, span.Mine.AtB - std::max(span.Cut.AtA, 0.0));
}
double MostDepth(const Span& span)
{
    return std::max(0.0, span.Mine.AtA - std::max(span.Cut.AtB, 0.0));
}

namespace {

// Whether two arcs' chords are one chain moved: the same nose, the same angles.
bool SameChords(const ChordArc& a, const ChordArc& b)
{
    // Parted bands of one taper's passes part at angles a rounding apart;
    // the depth between two such chains then turns by no more than the
    // radius times that.
    constexpr double SameAngle = 1e-9;
    return a.Radius == b.Radius && a.Chords == b.Chords && std::fabs(a.From - b.From) <= SameAngle &&
           std::fabs(a.To - b.To) <= SameAngle;
}

} // namespace

// A nose's quarter toward the axis and the chuck, r = c - sqrt(R^2 - (z -
// zc)^2), bends up toward the chuck (it is convex in z), and so do chords
// inscribed in it. Two chains of one nose's chords, one moved from the
// other, differ by f(z) - f(z - dz) + dr for one convex f: that only grows
// or only falls. A straight line less a convex chain is concave; a convex
// chain less a line, convex.
DepthShape ShapeOf(const Span& span)
{
    const ChordArc* mine = span.Mine.Of->Arc;
    const ChordArc* cut = span.Cut.Of->Arc;
    if (mine && cut) {
        return SameChords(*mine, *cut) ? DepthShape::Monotone : DepthShape::Unknown;
    }
    if (cut) {
        return DepthShape::HighestInside;
    }
    return mine ? DepthShape::LowestInside : DepthShape::Monotone;
}

namespace {

// A straight stock's depth over an arc's chords (which bend up toward the
// chuck) rises while the chords fall more steeply than the stock and then
// falls: it is deepest at the corner where their slope passes the stock's,
// found by halving the span's corners (their chords' slopes rise as k falls).
double DeepestCorner(const Span& span)
{
    const Side& cut = span.Cut;
    if (cut.Corners() <= 0) {
        return 0;
    }
    const ChordArc& arc = *cut.Of->Arc;
    const double slope = (span.Mine.AtB - span.Mine.AtA) / (span.B - span.A);
    // The first corner k, going toward +Z, whose chord toward +Z (k - 1 to
    // k) is no steeper down than the stock: the depth stops rising there.
    long long low = cut.First; // toward +Z
    long long high = cut.Last; // toward the chuck
    while (low < high) {
        const long long middle = low + (high - low + 1) / 2;
        if (arc.ChordSlope(middle - 1) >= slope) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    const double z = arc.CornerZ(low);
    return std::max(0.0, span.Mine.Of->Signed(z) - arc.CornerR(low));
}

} // namespace

// At least the deepest sample of a span. Two chains of one nose's chords,
// one moved from the other, differ by an amount that only grows or only
// falls (but for the rounding), and chords above a straight envelope bend
// away from it: the deepest is at an end. A straight stock over chords is
// deepest at one corner (DeepestCorner). Otherwise both sides bend one way
// (toward the axis as they near it), so the stock stands nowhere above the
// line between its ends, and the envelope nowhere below its slopes at
// them: the depth is no more than the line less those two, close above the
// deepest on a short span.
double UpperDepth(const Span& span)
{
    const double atEnds = std::max(DepthAtA(span), DepthAtB(span));
    const DepthShape shape = ShapeOf(span);
    if (shape == DepthShape::Monotone) {
        return atEnds;
    }
    if (span.Cut.AtA < 0 || span.Cut.AtB < 0) {
        return MostDepth(span); // an envelope past the axis: read as 0
    }
    if (shape == DepthShape::LowestInside) {
        return atEnds;
    }
    if (shape == DepthShape::HighestInside) {
        return std::max(atEnds, DeepestCorner(span));
    }
    const ChordArc& cut = *span.Cut.Of->Arc;
    const double width = span.B - span.A;
    const double stockSlope = (span.Mine.AtB - span.Mine.AtA) / width;
    const double fromA = cut.ChordSlope(ChordFromA(span.Cut));
    const double fromB = cut.ChordSlope(ChordToB(span.Cut));
    // The bound falls from the ends' depths along the line less each slope;
    // it is highest where the two slopes' lines cross, or at an end.
    double most = atEnds;
    const double slopes = fromB - fromA;
    if (slopes > 0) {
        const double at = (span.Cut.AtB - span.Cut.AtA - fromB * width) / (fromA - fromB);
        if (at > 0 && at < width) {
            const double stock = span.Mine.AtA + stockSlope * at;
            const double envelope = span.Cut.AtA + fromA * at;
            most = std::max(most, stock - envelope);
        }
    }
    return std::min(std::max(0.0, most), MostDepth(span));
}

bool MayStandDeeper(const Span& span, double depth)
{
    return MostDepth(span) > depth && UpperDepth(span) > depth;
}

// Keeps the deepest sample of a span in `deepest` (its depth, Z, the
// stock's radius and line), give or take DepthSlack: every part's ends are
// samples, and a part that cannot hold one deeper by more is passed over.
// Straight pieces are taken in order, so there the first of equal depths
// is kept, as for a pass of one line.
void DeepestOf(const Span& span, RadiusProfile::Excess& deepest)
{
    const auto keep = [&](double z, double depth, double radius) {
        if (depth > deepest.Amount) {
            deepest = {depth, z, radius, span.Mine.Of->Line.Line};
        }
    };
    keep(span.A, DepthAtA(span), span.Mine.AtA);
    keep(span.B, DepthAtB(span), span.Mine.AtB);
    Span left;
    Span right;
    if (span.FollowsArc() && UpperDepth(span) > deepest.Amount + DepthSlack && Split(span, left, right)) {
        DeepestOf(left, deepest);
        DeepestOf(right, deepest);
    }
}

} // namespace tapergcode::stock
