#include "StockProfile.h"

#include "ProfilePieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace tapergcode {

using namespace profile;
using namespace stock;

namespace {

// Pieces a chunk holds at most before it is split in two, and at least
// before it is joined to its neighbour.
constexpr std::size_t MostInChunk = 512;
constexpr std::size_t LeastInChunk = 64;

// Calls visit(a, b, stretch) for the stretches [from, to] falls into at the
// envelope's corners, with the line the envelope follows over each (`from`
// at StartZ or after). A line that crosses the axis is split where it does:
// past it the envelope is 0, so the stretch's radius is straight on each
// side, and a stock lowered to it keeps no sliver at the centre. (An arc's
// chords never reach the axis: a nose that does is given chord by chord.)
template <class Visit>
void ForEachStretch(const Envelope& envelope, const std::vector<ChordArc>& arcs, double from, double to, Visit visit)
{
    const auto emit = [&](double a, double b, const Stretch& stretch) {
        if (!stretch.Arc) {
            const double ra = stretch.Signed(a);
            const double rb = stretch.Signed(b);
            if ((ra > 0 && rb < 0) || (ra < 0 && rb > 0)) {
                const double c = Crossing(a, ra, b, rb);
                if (c > a && c < b) {
                    visit(a, c, stretch);
                    visit(c, b, stretch);
                    return;
                }
            }
        }
        visit(a, b, stretch);
    };
    double a = from;
    std::size_t k = FirstPieceEndingAfter(envelope.Pieces, from);
    for (; k < envelope.Pieces.size() && envelope.Pieces[k].Z1 < to; ++k) {
        emit(a, envelope.Pieces[k].Z1, StretchOf(envelope.Pieces[k], arcs));
        a = envelope.Pieces[k].Z1;
    }
    emit(a, to,
         k < envelope.Pieces.size() ? StretchOf(envelope.Pieces[k], arcs)
                                    : Stretch{{a, a, envelope.TailRadius, envelope.TailRadius}});
}

// A stretch's piece from a to b, with its radii there and the line that cut it.
void AppendPart(std::vector<Piece>& pieces, const Stretch& stretch, double a, double b, double ra, double rb,
                std::size_t line)
{
    Append(pieces, {a, b, ra, rb, line, stretch.Arc ? stretch.Line.Arc : RadiusProfile::NoArc});
}

// Lowers a straight piece of the stock (ma to mb over [a, b], cut by line
// `kept`) to a straight stretch of the envelope (ga to gb), whose radius
// where the two cross is envelopeAt(z).
template <class EnvelopeAt>
void LowerStraight(std::vector<Piece>& changed, const EnvelopeAt& envelopeAt, double a, double b, double ma, double mb,
                   double ga, double gb, std::size_t kept, std::size_t line)
{
    const double da = ma - ga;
    const double db = mb - gb;
    if (da <= 0 && db <= 0) {
        Append(changed, {a, b, ma, mb, kept});
    } else if (da >= 0 && db >= 0) {
        Append(changed, {a, b, ga, gb, line});
    } else {
        const double c = Crossing(a, da, b, db);
        const double rc = envelopeAt(c);
        Append(changed, {a, c, da < 0 ? ma : ga, rc, da < 0 ? kept : line});
        Append(changed, {c, b, rc, da < 0 ? gb : mb, da < 0 ? line : kept});
    }
}

// An envelope's stretch as LowerStraight reads it where the stock crosses it.
auto EnvelopeOf(const Stretch& g)
{
    return [&g](double z) { return g.At(z); };
}

// Lowers the stock's piece to the envelope's stretch over a span. Both
// only fall toward +Z: where even the stock's lowest there stands above
// the envelope's highest, the envelope is taken whole, and the other way
// round the stock is kept; only where they may cross are an arc's chords
// followed, parting the span at their corners down to the chord that
// crosses.
void LowerSpan(std::vector<Piece>& changed, const Span& span, std::size_t line)
{
    const double a = span.A;
    const double b = span.B;
    const double ma = span.Mine.AtA;
    const double mb = span.Mine.AtB;
    const double ga = std::max(span.Cut.AtA, 0.0);
    const double gb = std::max(span.Cut.AtB, 0.0);
    const Stretch& mine = *span.Mine.Of;
    const Stretch& g = *span.Cut.Of;
    const std::size_t kept = mine.Line.Line;
    if (span.FollowsArc()) {
        const auto keepStock = [&] { AppendPart(changed, mine, a, b, ma, mb, kept); };
        const auto takeEnvelope = [&] { AppendPart(changed, g, a, b, ga, gb, line); };
        if (mb > ga) {
            takeEnvelope();
            return;
        }
        if (ma < gb) {
            keepStock();
            return;
        }
        // Where the height of the stock above the envelope bends one way,
        // its ends may settle which side lies lower all along. Along the
        // very chords the stock already follows (the face out where a
        // cylinder pass stopped) it is kept whole, rather than come apart
        // chord by chord into as many straight pieces.
        const DepthShape shape = ShapeOf(span);
        const bool stockLowerAtEnds = ma <= ga && mb <= gb;
        const bool envelopeLowerAtEnds = ma >= ga && mb >= gb;
        if (stockLowerAtEnds && (shape == DepthShape::Monotone || shape == DepthShape::LowestInside)) {
            keepStock();
            return;
        }
        if (envelopeLowerAtEnds && (shape == DepthShape::Monotone || shape == DepthShape::HighestInside)) {
            takeEnvelope();
            return;
        }
        // Chords of one circle at other angles (the face out after a taper
        // pass, about the disc where the pass stopped, against the pass's
        // own part of it) weave about each other, crossing at nearly every
        // chord: halving would part the span at every corner, so the
        // corners are taken in turn instead, each stretch between them
        // lowered as two straight lines.
        if (mine.Arc && g.Arc && mine.Arc->SameCircle(*g.Arc)) {
            // Where the two cross the envelope's radius is its chord's.
            const Piece& whole = g.Line;
            ForEachCornerStretch(
                span, [&](double za, double zb, double ra, double rb, double ea, double eb, long long chord) {
                    const auto onChord = [&](double z) {
                        return std::max(z <= whole.Z0   ? whole.R0
                                        : z >= whole.Z1 ? whole.R1
                                                        : g.Arc->OnChord(chord, z),
                                        0.0);
                    };
                    LowerStraight(changed, onChord, za, zb, ra, rb, std::max(ea, 0.0), std::max(eb, 0.0), kept, line);
                });
            return;
        }
        Span left;
        Span right;
        if (Split(span, left, right)) {
            LowerSpan(changed, left, line);
            LowerSpan(changed, right, line);
            return;
        }
    }
    // Two straight lines (within one chord of any arc).
    LowerStraight(changed, EnvelopeOf(g), a, b, ma, mb, ga, gb, kept, line);
}

void LowerStretch(std::vector<Piece>& changed, const Stretch& mine, const Stretch& g, double a, double b,
                  std::size_t line)
{
    if (!(b > a)) {
        return;
    }
    if (mine.Arc || g.Arc) {
        LowerSpan(changed, SpanOf(mine, g, a, b), line);
        return;
    }
    // Two straight lines.
    const double ma = mine.Line.At(a);
    const double mb = mine.Line.At(b);
    const double ga = g.At(a);
    const double gb = g.At(b);
    LowerStraight(changed, EnvelopeOf(g), a, b, ma, mb, ga, gb, mine.Line.Line, line);
}

// Lowers the pieces of one chunk to the envelope between za and zEnd
// (both within the chunk).
void LowerPieces(std::vector<Piece>& pieces, const Envelope& envelope, const std::vector<ChordArc>& arcs, double za,
                 double zEnd, std::size_t line)
{
    const std::size_t first = FirstPieceEndingAfter(pieces, za);
    std::size_t last = first; // one past the last piece the window touches
    while (last < pieces.size() && pieces[last].Z0 < zEnd) {
        ++last;
    }
    std::vector<Piece> changed;
    changed.reserve(last - first + 4);
    if (first < pieces.size() && pieces[first].Z0 < za) {
        const Stretch piece = StretchOf(pieces[first], arcs);
        AppendPart(changed, piece, piece.Line.Z0, za, piece.Line.R0, piece.Signed(za), piece.Line.Line);
    }
    for (std::size_t i = first; i < last; ++i) {
        const Stretch piece = StretchOf(pieces[i], arcs);
        ForEachStretch(envelope, arcs, std::max(piece.Line.Z0, za), std::min(piece.Line.Z1, zEnd),
                       [&](double a, double b, const Stretch& g) { LowerStretch(changed, piece, g, a, b, line); });
    }
    if (last > first && pieces[last - 1].Z1 > zEnd) {
        const Stretch piece = StretchOf(pieces[last - 1], arcs);
        AppendPart(changed, piece, zEnd, piece.Line.Z1, piece.Signed(zEnd), piece.Line.R1, piece.Line.Line);
    }
    // The new pieces may continue their neighbours outside the window.
    std::size_t from = first;
    if (from > 0 && !changed.empty() && Joinable(pieces[from - 1], changed.front())) {
        --from;
        Piece joined = pieces[from];
        Join(joined, changed.front());
        changed.front() = joined;
    }
    std::size_t to = last;
    if (to < pieces.size() && !changed.empty() && Joinable(changed.back(), pieces[to])) {
        Join(changed.back(), pieces[to]);
        ++to;
    }
    const auto at = pieces.begin() + static_cast<std::ptrdiff_t>(from);
    if (changed.size() == to - from) {
        std::copy(changed.begin(), changed.end(), at);
    } else {
        pieces.erase(at, pieces.begin() + static_cast<std::ptrdiff_t>(to));
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(from), changed.begin(), changed.end());
    }
}

// The longest stretch of Z along which the depth is at least d, the
// depth taken straight between samples.
double LongestAtLeast(const std::vector<StockProfile::DepthSample>& samples, double d)
{
    using Sample = StockProfile::DepthSample;
    double longest = 0;
    bool inside = false;
    double from = 0;
    for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
        const Sample& a = samples[k];
        const Sample& b = samples[k + 1];
        const bool aIn = a.Depth >= d;
        const bool bIn = b.Depth >= d;
        if (aIn && !inside) {
            inside = true;
            from = a.Z;
        }
        if (aIn && !bIn) {
            const double end = b.Z > a.Z ? Crossing(a.Z, a.Depth - d, b.Z, b.Depth - d) : a.Z;
            longest = std::max(longest, end - from);
            inside = false;
        } else if (!aIn && bIn) {
            inside = true;
            from = b.Z > a.Z ? Crossing(a.Z, a.Depth - d, b.Z, b.Depth - d) : b.Z;
        }
    }
    if (inside) {
        longest = std::max(longest, samples.back().Z - from);
    }
    return longest;
}

// Drops the samples no depth above `floor` can tell from their
// neighbours: the second of two alike (every stretch's end is the next
// one's start), and all but the ends of a run no deeper than the floor
// (along a stretch the cut leaves alone, or shallower than a depth known
// to be sustained). Whatever d > floor is asked, the same samples then
// stand at or above it, beside the same neighbours, so every stretch
// LongestAtLeast and SolveSustained find is found again, to the bit,
// among fewer samples.
void DropIdleSamples(std::vector<StockProfile::DepthSample>& samples, double floor)
{
    using Sample = StockProfile::DepthSample;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const Sample& each = samples[k];
        if (kept > 0 && each.Z == samples[kept - 1].Z && each.Depth == samples[kept - 1].Depth) {
            continue;
        }
        const bool idleRun =
            kept > 1 && each.Depth <= floor && samples[kept - 1].Depth <= floor && samples[kept - 2].Depth <= floor;
        if (idleRun) {
            samples[kept - 1] = each; // the run's end moves on
            continue;
        }
        samples[kept++] = each;
    }
    samples.resize(kept);
}

// The largest d that at least d of Z stands d deep, over every sample of a
// cut longer nowhere than it is deep. The stretch shortens as d grows; the
// answer is where it meets d. Between two neighbouring depths of the
// samples the same samples stand at or above d, so there every stretch's
// length is a straight line in d: find those two depths by halving the
// depths, then solve.
double SolveSustained(std::vector<StockProfile::DepthSample>& samples, std::vector<double>& depths)
{
    using Sample = StockProfile::DepthSample;
    // The halving runs over the depths still between the two found so far,
    // each time about their median (picked, not sorted for).
    depths.clear();
    for (const Sample& each : samples) {
        if (each.Depth > 0) {
            depths.push_back(each.Depth);
        }
    }
    double low = 0;             // L(low) >= low
    std::optional<double> high; // L(high) < high, if any depth is
    auto from = depths.begin();
    auto to = depths.end();
    while (from != to) {
        const auto middle = from + (to - from) / 2;
        std::nth_element(from, middle, to);
        const double probe = *middle;
        if (LongestAtLeast(samples, probe) >= probe) {
            low = probe;
            from = std::partition(middle, to, [&](double d) { return !(d > probe); });
            DropIdleSamples(samples, low); // every depth asked from now on is deeper
        } else {
            high = probe;
            to = std::partition(from, middle, [&](double d) { return d < probe; });
        }
    }
    if (high) {
        // Strictly between the two, a sample is in exactly when it is at
        // least *high deep. A stretch's ends move linearly with d: its
        // length is alpha - beta d, at least d up to alpha / (1 + beta).
        const double next = *high;
        double best = low;
        std::optional<std::pair<double, double>> opened; // the stretch's start: a + b d
        for (std::size_t k = 0; k < samples.size(); ++k) {
            const bool in = samples[k].Depth >= next;
            if (in && !opened) {
                if (k == 0 || !(samples[k].Z > samples[k - 1].Z)) {
                    opened = {samples[k].Z, 0.0};
                } else {
                    const Sample& a = samples[k - 1];
                    const Sample& b = samples[k];
                    const double slope = (b.Z - a.Z) / (b.Depth - a.Depth);
                    opened = {a.Z - slope * a.Depth, slope};
                }
            }
            if (opened && (!in || k + 1 == samples.size())) {
                std::pair<double, double> end{samples[k].Z, 0.0};
                if (!in) {
                    end = {samples[k - 1].Z, 0.0};
                    const Sample& a = samples[k - 1];
                    const Sample& b = samples[k];
                    if (b.Z > a.Z) {
                        const double slope = (b.Z - a.Z) / (a.Depth - b.Depth);
                        end = {a.Z + slope * a.Depth, -slope};
                    }
                }
                const double alpha = end.first - opened->first;
                const double beta = opened->second - end.second;
                best = std::max(best, alpha / (1 + beta));
                opened.reset();
            }
        }
        low = std::clamp(best, low, next);
    }
    return low;
}

} // namespace

Envelope Envelope::Of(const RadiusProfile::Sweep& sweep, RadiusProfile::Piece& piece)
{
    Envelope envelope;
    envelope.StartZ = sweep.Z0;
    envelope.TailRadius = sweep.R1;
    if (sweep.Z1 > sweep.Z0) {
        piece = {sweep.Z0, sweep.Z1, sweep.R0, sweep.R1};
        envelope.Pieces = std::span<const Piece>(&piece, 1);
    }
    return envelope;
}

double StockProfile::EnvelopeAt(const Envelope& envelope, double z) const
{
    if (envelope.Pieces.empty() || z >= envelope.TailZ()) {
        return std::max(envelope.TailRadius, 0.0);
    }
    const Piece& piece = envelope.Pieces[FirstPieceEndingAfter(envelope.Pieces, z)];
    return StretchOf(piece, Arcs_).At(z);
}

double StockProfile::PieceAt(const Piece& piece, double z) const
{
    return piece.Arc == RadiusProfile::NoArc ? piece.At(z) : StretchOf(piece, Arcs_).Signed(z);
}

std::optional<std::uint32_t> StockProfile::AddArc(const ChordArc& arc)
{
    const std::tuple<double, double, long long> angles{arc.From, arc.To, arc.Chords};
    auto found = Units_.find(angles);
    if (found == Units_.end()) {
        const std::size_t values = static_cast<std::size_t>(2 * arc.Chords + 2);
        if (UnitValues_ + values > MostUnitValues || Arcs_.size() >= MostArcs) {
            return std::nullopt;
        }
        found = Units_.emplace(angles, std::vector<double>()).first;
        UnitCorners(arc, found->second);
        UnitValues_ += values;
    } else if (Arcs_.size() >= MostArcs) {
        return std::nullopt;
    }
    Arcs_.push_back(arc);
    Arcs_.back().Unit = found->second.data();
    return static_cast<std::uint32_t>(Arcs_.size() - 1);
}

StockProfile::StockProfile(const RadiusProfile& initial)
{
    const std::vector<Piece>& pieces = initial.Pieces();
    for (std::size_t i = 0; i < pieces.size(); i += MostInChunk / 2) {
        const auto begin = pieces.begin() + static_cast<std::ptrdiff_t>(i);
        const auto end = pieces.begin() + static_cast<std::ptrdiff_t>(std::min(pieces.size(), i + MostInChunk / 2));
        Chunks_.emplace_back(begin, end);
    }
    Count_ = pieces.size();
}

std::size_t StockProfile::FirstChunkEndingAfter(double z) const
{
    const auto found = std::partition_point(Chunks_.begin(), Chunks_.end(),
                                            [z](const std::vector<Piece>& chunk) { return chunk.back().Z1 <= z; });
    return static_cast<std::size_t>(found - Chunks_.begin());
}

double StockProfile::RadiusAfter(double z) const
{
    const std::size_t c = FirstChunkEndingAfter(z);
    if (c >= Chunks_.size()) {
        return Chunks_.back().back().R1;
    }
    const std::vector<Piece>& chunk = Chunks_[c];
    return PieceAt(chunk[FirstPieceEndingAfter(chunk, z)], z);
}

void StockProfile::LowerTo(const Envelope& envelope, std::size_t line)
{
    const double lowZ = Chunks_.front().front().Z0;
    const double highZ = Chunks_.back().back().Z1;
    const double za = std::max(envelope.StartZ, lowZ);
    const double zb = std::max(envelope.TailZ(), za);
    if (!(za < highZ)) {
        return;
    }

    // Past the envelope's end it stays at its last radius, and the profile never
    // grows: the change ends where the profile first comes down to it. Every
    // piece passed here is lowered, so the walk costs nothing in the long run.
    double zEnd = highZ;
    bool found = false;
    for (std::size_t c = FirstChunkEndingAfter(zb); c < Chunks_.size() && !found; ++c) {
        const std::vector<Piece>& chunk = Chunks_[c];
        for (std::size_t i = FirstPieceEndingAfter(chunk, zb); i < chunk.size(); ++i) {
            const Piece& piece = chunk[i];
            const double from = std::max(piece.Z0, zb);
            const double atFrom = PieceAt(piece, from);
            if (atFrom <= envelope.TailRadius) {
                zEnd = from;
                found = true;
                break;
            }
            if (piece.R1 < envelope.TailRadius && piece.Arc != RadiusProfile::NoArc) {
                // Along an arc's chords the lowering below finds the crossing.
                zEnd = piece.Z1;
                found = true;
                break;
            }
            if (piece.R1 < envelope.TailRadius) {
                zEnd = Crossing(from, atFrom - envelope.TailRadius, piece.Z1, piece.R1 - envelope.TailRadius);
                found = true;
                break;
            }
        }
    }
    if (!(zEnd > za)) {
        return;
    }

    std::vector<std::size_t> touched;
    for (std::size_t c = FirstChunkEndingAfter(za); c < Chunks_.size() && Chunks_[c].front().Z0 < zEnd; ++c) {
        std::vector<Piece>& chunk = Chunks_[c];
        const double low = std::max(chunk.front().Z0, za);
        const double high = std::min(chunk.back().Z1, zEnd);
        const double top = PieceAt(chunk[FirstPieceEndingAfter(chunk, low)], low);
        if (top <= envelope.TailRadius) {
            break; // nothing from here on stands above the envelope's lowest radius
        }
        if (top <= EnvelopeAt(envelope, high)) {
            continue; // its highest point at or below the envelope's lowest over it: untouched
        }
        const std::size_t before = chunk.size();
        LowerPieces(chunk, envelope, Arcs_, low, high, line);
        Count_ = Count_ - before + chunk.size();
        touched.push_back(c);
    }
    for (auto c = touched.rbegin(); c != touched.rend(); ++c) {
        Rebalance(*c);
    }
}

void StockProfile::Rebalance(std::size_t c)
{
    std::vector<Piece>& chunk = Chunks_[c];
    if (chunk.size() > MostInChunk) {
        const auto middle = chunk.begin() + static_cast<std::ptrdiff_t>(chunk.size() / 2);
        std::vector<Piece> upper(middle, chunk.end());
        chunk.erase(middle, chunk.end());
        Chunks_.insert(Chunks_.begin() + static_cast<std::ptrdiff_t>(c + 1), std::move(upper));
    } else if (chunk.size() < LeastInChunk && c + 1 < Chunks_.size() &&
               chunk.size() + Chunks_[c + 1].size() <= MostInChunk) {
        std::vector<Piece>& next = Chunks_[c + 1];
        Count_ -= chunk.size() + next.size();
        for (const Piece& piece : next) {
            Append(chunk, piece); // the pieces at the seam may join
        }
        Count_ += chunk.size();
        Chunks_.erase(Chunks_.begin() + static_cast<std::ptrdiff_t>(c + 1));
    }
}

StockProfile::Excess StockProfile::SustainedCut(const Envelope& envelope, SustainedCutWanted wanted) const
{
    using Sample = DepthSample;
    // The stretches without a corner but an arc's, stock against envelope.
    std::vector<CutStretch>& stretches = Stretches_;
    stretches.clear();
    std::vector<Sample>& samples = Samples_;
    samples.clear();
    Excess deepest{0, envelope.StartZ, 0, RadiusProfile::NoLine};
    const double start = envelope.StartZ;
    const double zb = std::max(envelope.TailZ(), start);
    // Calls take(a, b, piece, cut) for every stretch without a corner but an
    // arc's, and clear(from, end) for a chunk wholly at or below the
    // envelope, until take says to stop.
    const auto collect = [&](auto take, auto clear) {
        bool done = false;
        bool going = true;
        for (std::size_t c = FirstChunkEndingAfter(start); c < Chunks_.size() && !done && going; ++c) {
            const std::vector<Piece>& chunk = Chunks_[c];
            const std::size_t firstPiece = FirstPieceEndingAfter(chunk, start);
            const double from = std::max(chunk[firstPiece].Z0, start);
            const double end = chunk.back().Z1;
            const double top = PieceAt(chunk[firstPiece], from);
            if (top <= EnvelopeAt(envelope, end)) {
                // Wholly at or below the envelope: nothing removed along it; and
                // nothing after it either once it is below the envelope's lowest.
                clear(from, end);
                done = top <= envelope.TailRadius || (chunk.back().R1 <= envelope.TailRadius && end >= zb);
                continue;
            }
            for (std::size_t i = firstPiece; i < chunk.size() && going; ++i) {
                const Piece& piece = chunk[i];
                ForEachStretch(
                    envelope, Arcs_, std::max(piece.Z0, start), piece.Z1,
                    [&](double a, double b, const Stretch& cut) { going = going && take(a, b, piece, cut); });
                if (piece.R1 <= envelope.TailRadius && piece.Z1 >= zb) {
                    done = true; // the profile never rises again: nothing more is removed
                    break;
                }
            }
        }
        return going;
    };
    // Where no arc's chords meet (a sharp point's cut, a path of short
    // moves) every sample is taken at once, and the deepest with them.
    const auto sample = [&](const Piece& piece, const Stretch& cut, double z) {
        const double radius = piece.At(z);
        const double depth = std::max(0.0, radius - cut.At(z));
        samples.push_back({z, depth});
        if (depth > deepest.Amount) {
            deepest = {depth, z, radius, piece.Line};
        }
    };
    const bool straight = collect(
        [&](double a, double b, const Piece& piece, const Stretch& cut) {
            if (cut.Arc || piece.Arc != RadiusProfile::NoArc) {
                return false;
            }
            sample(piece, cut, a);
            sample(piece, cut, b);
            return true;
        },
        [&](double from, double end) {
            samples.push_back({from, 0});
            samples.push_back({end, 0});
        });
    if (straight) {
        return SustainedCutOfSamples(deepest, wanted);
    }
    deepest = {0, envelope.StartZ, 0, RadiusProfile::NoLine};
    collect(
        [&](double a, double b, const Piece& piece, const Stretch& cut) {
            stretches.push_back({a, b, piece, cut.Line, false});
            return true;
        },
        [&](double from, double end) {
            stretches.push_back({from, end, {}, {}, true});
        });
    // Each stretch read against the envelope once, for every question below.
    std::vector<Stretch>& sides = Sides_;
    std::vector<Span>& spans = Spans_;
    sides.assign(2 * stretches.size(), {});
    spans.assign(stretches.size(), {});
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const CutStretch& each = stretches[i];
        if (!each.Clear) {
            sides[2 * i] = StretchOf(each.Stock, Arcs_);
            sides[2 * i + 1] = StretchOf(each.Cut, Arcs_);
            spans[i] = SpanOf(sides[2 * i], sides[2 * i + 1], each.A, each.B);
        }
    }
    // Depths at both ends of every stretch without a corner, in order (a
    // face shows as two samples at one Z), but where `skip` passes over a
    // part of an arc's chords by the bounds of its depths.
    const auto walk = [&](auto skip, auto emit) {
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            const CutStretch& each = stretches[i];
            if (each.Clear) {
                if (!emit(each.A, 0.0, 0.0, RadiusProfile::NoLine) || !emit(each.B, 0.0, 0.0, RadiusProfile::NoLine)) {
                    return;
                }
                continue;
            }
            if (!WalkDepths(spans[i], skip, emit)) {
                return;
            }
        }
    };
    // A cut no deeper anywhere than the largest known need only be known
    // to cut: the exact figure is worked out only for one that may be the
    // largest yet.
    const Excess none{0, envelope.StartZ, 0, RadiusProfile::NoLine};
    if (wanted.Known >= wanted.Tolerance) {
        // A cut that stands at least the tolerance deep all along a stretch
        // longer than the tolerance (a pass at its depth), and no deeper
        // anywhere than the largest known, cuts: it comes back as one
        // stretch end's depth, and no sample is taken.
        std::optional<Excess> sure;
        bool bounded = true;
        for (std::size_t i = 0; i < stretches.size() && bounded; ++i) {
            if (stretches[i].Clear) {
                continue;
            }
            const Span& span = spans[i];
            bounded = !MayStandDeeper(span, wanted.Known);
            if (!sure && span.B - span.A >= wanted.Tolerance && LeastDepth(span) >= wanted.Tolerance) {
                const bool atA = DepthAtA(span) >= DepthAtB(span);
                const Excess end{atA ? DepthAtA(span) : DepthAtB(span), atA ? span.A : span.B,
                                 atA ? span.Mine.AtA : span.Mine.AtB, span.Mine.Of->Line.Line};
                if (end.Amount > wanted.Tolerance) {
                    sure = end;
                }
            }
        }
        if (bounded && sure) {
            return *sure;
        }
        // Else one walk: the samples the tolerance needs, the first sample
        // beyond it, and whether any stands deeper than the largest known.
        const double tolerance = wanted.Tolerance;
        std::optional<Excess> cut;
        bool deeper = false;
        samples.clear();
        walk(
            [&](const Span& span) {
                // The ends' bounds first: the closer one costs a search.
                const double least = LeastDepth(span);
                const double bound = MostDepth(span);
                if (bound <= wanted.Known && (least >= tolerance || bound < tolerance)) {
                    return true;
                }
                const double most = UpperDepth(span);
                return most <= wanted.Known && (least >= tolerance || most < tolerance);
            },
            [&](double z, double depth, double radius, std::size_t line) {
                samples.push_back({z, depth});
                if (depth > tolerance && !cut) {
                    cut = Excess{depth, z, radius, line};
                }
                deeper = depth > wanted.Known;
                return !deeper;
            });
        if (!deeper) {
            return cut && LongestAtLeast(samples, tolerance) >= tolerance ? *cut : none;
        }
    }
    // It may be the largest cut yet: its deepest sample, then every sample.
    // The figure can pass the largest known only along a run of stretches
    // that may stand deeper than it, as long as the figure: the longest
    // such run bounds it. A stretch counts as deep a micron's thousandth
    // early, far above the rounding of its bounds along chords (the radius
    // times 1e-9), so a cut a rounding deeper than the largest is still
    // worked out.
    constexpr double BoundRounding = 1e-6;
    const double shallowest = wanted.Known - BoundRounding;
    double deepRun = 0;
    double run = 0;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const bool deep = !stretches[i].Clear && MayStandDeeper(spans[i], shallowest);
        run = deep ? run + (stretches[i].B - stretches[i].A) : 0;
        deepRun = std::max(deepRun, run);
        if (!stretches[i].Clear) {
            DeepestOf(spans[i], deepest);
        }
    }
    samples.clear();
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        if (stretches[i].Clear) {
            samples.push_back({stretches[i].A, 0});
            samples.push_back({stretches[i].B, 0});
        } else {
            EverySample(spans[i], [&](double z, double depth, double, std::size_t) { samples.push_back({z, depth}); });
        }
    }
    return SustainedCutOfSamples(deepest, wanted, deepRun);
}

StockProfile::Excess StockProfile::SustainedCutOfSamples(Excess deepest, SustainedCutWanted wanted,
                                                         double deepRun) const
{
    const std::vector<DepthSample>& samples = Samples_;
    if (deepest.Amount <= 0 || deepest.Amount <= wanted.Tolerance) {
        return deepest;
    }
    if (deepest.Amount <= wanted.Known) {
        if (!(LongestAtLeast(samples, wanted.Tolerance) >= wanted.Tolerance)) {
            deepest.Amount = 0;
        }
        return deepest;
    }
    if (LongestAtLeast(samples, deepest.Amount) >= deepest.Amount) {
        return deepest;
    }
    if (deepRun <= wanted.Known && wanted.Known > wanted.Tolerance) {
        // The figure is no larger than the largest known (a face pass that
        // takes the slice the one before took): only whether it cuts is
        // asked, and it comes back as the largest known when it does.
        deepest.Amount = LongestAtLeast(samples, wanted.Tolerance) >= wanted.Tolerance ? wanted.Known : 0;
        return deepest;
    }
    DropIdleSamples(Samples_, 0);
    deepest.Amount = SolveSustained(Samples_, Depths_);
    return deepest;
}

StockProfile::Excess StockProfile::MostAboveLine(double z0, double r0, double z1, double r1, double floor) const
{
    if (z1 < z0) {
        std::swap(z0, z1);
        std::swap(r0, r1);
    }
    Excess most;
    const double nearest = (r0 < 0) != (r1 < 0) ? 0.0 : std::min(std::fabs(r0), std::fabs(r1));
    if (!(z1 > z0)) {
        // Square to the axis: on a face, the material behind it does not count.
        const std::size_t c = FirstChunkEndingAfter(z0);
        if (c >= Chunks_.size()) {
            return most;
        }
        const std::vector<Piece>& chunk = Chunks_[c];
        const std::size_t i = FirstPieceEndingAfter(chunk, z0);
        double radius = PieceAt(chunk[i], z0);
        if (chunk[i].Z0 == z0) {
            if (i > 0) {
                radius = std::min(radius, chunk[i - 1].R1);
            } else if (c > 0) {
                radius = std::min(radius, Chunks_[c - 1].back().R1);
            }
        }
        return {radius - nearest, z0, radius, chunk[i].Line};
    }
    const auto lineAt = [&](double z) { return std::fabs(r0 + (r1 - r0) * (z - z0) / (z1 - z0)); };
    const double axisCrossing = (r0 < 0) != (r1 < 0) ? Crossing(z0, r0, z1, r1) : z0;
    for (std::size_t c = FirstChunkEndingAfter(z0); c < Chunks_.size() && Chunks_[c].front().Z0 < z1; ++c) {
        const std::vector<Piece>& chunk = Chunks_[c];
        const std::size_t firstPiece = FirstPieceEndingAfter(chunk, z0);
        const double low = std::max(chunk[firstPiece].Z0, z0);
        const double high = std::min(chunk.back().Z1, z1);
        const double lineLowest = axisCrossing > low && axisCrossing < high ? 0.0 : std::min(lineAt(low), lineAt(high));
        const double top = PieceAt(chunk[firstPiece], low);
        const double bar = std::max(floor, most.Amount);
        // The profile never rises: past here it stands no higher than now,
        // and the line no lower than its lowest over the rest.
        const double restLowest = axisCrossing > low && axisCrossing < z1 ? 0.0 : std::min(lineAt(low), lineAt(z1));
        if (top - restLowest <= bar) {
            break;
        }
        if (top - lineLowest <= bar) {
            continue;
        }
        for (std::size_t i = firstPiece; i < chunk.size() && chunk[i].Z0 < z1; ++i) {
            const Piece& piece = chunk[i];
            const double from = std::max(piece.Z0, z0);
            const double to = std::min(piece.Z1, z1);
            // Along an arc's chords too: they bend away from the line
            // between their ends, so on either side of the axis the most
            // is at an end.
            for (const double z : {from, to, std::clamp(axisCrossing, from, to)}) {
                const double radius = PieceAt(piece, z);
                const double amount = radius - lineAt(z);
                if (amount > most.Amount) {
                    most = {amount, z, radius, piece.Line};
                }
            }
        }
    }
    return most;
}

RadiusProfile StockProfile::Whole() const
{
    std::vector<Piece> pieces;
    pieces.reserve(Count_);
    for (const std::vector<Piece>& chunk : Chunks_) {
        for (const Piece& piece : chunk) {
            if (piece.Arc == RadiusProfile::NoArc) {
                Append(pieces, piece);
                continue;
            }
            // Chord by chord, toward +Z.
            const ChordArc& arc = Arcs_[piece.Arc];
            const auto [first, last] = CornersWithin(arc, piece.Z0, piece.Z1);
            double z = piece.Z0;
            double r = piece.R0;
            for (long long k = last; k >= first; --k) {
                const double cornerZ = arc.CornerZ(k);
                const double cornerR = arc.CornerR(k);
                Append(pieces, {z, cornerZ, r, cornerR, piece.Line});
                z = cornerZ;
                r = cornerR;
            }
            Append(pieces, {z, piece.Z1, r, piece.R1, piece.Line});
        }
    }
    return RadiusProfile(std::move(pieces));
}

} // namespace tapergcode
