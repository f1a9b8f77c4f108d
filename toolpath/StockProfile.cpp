#include "StockProfile.h"

#include "ProfilePieces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tapergcode {

using namespace profile;

namespace {

// Pieces a chunk holds at most before it is split in two, and at least
// before it is joined to its neighbour.
constexpr std::size_t MostInChunk = 512;
constexpr std::size_t LeastInChunk = 64;

// Lowers the pieces of one chunk to the sweep between za and zEnd (both
// within the chunk); zb is where the sweep's slope ends.
void LowerPieces(std::vector<Piece>& pieces, const Sweep& sweep, double za, double zb, double zEnd, std::size_t line)
{
    const std::size_t first = FirstPieceEndingAfter(pieces, za);
    std::size_t last = first; // one past the last piece the window touches
    while (last < pieces.size() && pieces[last].Z0 < zEnd) {
        ++last;
    }
    std::vector<Piece> changed;
    changed.reserve(last - first + 4);
    if (first < pieces.size() && pieces[first].Z0 < za) {
        const Piece& piece = pieces[first];
        Append(changed, {piece.Z0, za, piece.R0, piece.At(za), piece.Line});
    }
    for (std::size_t i = first; i < last; ++i) {
        const Piece& piece = pieces[i];
        const double from = std::max(piece.Z0, za);
        const double to = std::min(piece.Z1, zEnd);
        const double cuts[] = {from, (zb > from && zb < to) ? zb : to, to};
        for (int k = 0; k < 2; ++k) {
            const double a = cuts[k];
            const double b = cuts[k + 1];
            if (!(b > a)) {
                continue;
            }
            const double ma = piece.At(a);
            const double mb = piece.At(b);
            const double ga = SweepAt(sweep, a);
            const double gb = SweepAt(sweep, b);
            const double da = ma - ga;
            const double db = mb - gb;
            if (da <= 0 && db <= 0) {
                Append(changed, {a, b, ma, mb, piece.Line});
            } else if (da >= 0 && db >= 0) {
                Append(changed, {a, b, ga, gb, line});
            } else {
                const double c = Crossing(a, da, b, db);
                const double rc = SweepAt(sweep, c);
                Append(changed, {a, c, da < 0 ? ma : ga, rc, da < 0 ? piece.Line : line});
                Append(changed, {c, b, rc, da < 0 ? gb : mb, da < 0 ? line : piece.Line});
            }
        }
    }
    if (last > first && pieces[last - 1].Z1 > zEnd) {
        const Piece& piece = pieces[last - 1];
        Append(changed, {zEnd, piece.Z1, piece.At(zEnd), piece.R1, piece.Line});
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

} // namespace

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
    return chunk[FirstPieceEndingAfter(chunk, z)].At(z);
}

void StockProfile::LowerTo(const Sweep& sweep, std::size_t line)
{
    const double lowZ = Chunks_.front().front().Z0;
    const double highZ = Chunks_.back().back().Z1;
    const double za = std::max(sweep.Z0, lowZ);
    const double zb = std::max(sweep.Z1, za);
    if (!(za < highZ)) {
        return;
    }

    // Past the sweep's end it stays at its last radius, and the profile never
    // grows: the change ends where the profile first comes down to it. Every
    // piece passed here is lowered, so the walk costs nothing in the long run.
    double zEnd = highZ;
    bool found = false;
    for (std::size_t c = FirstChunkEndingAfter(zb); c < Chunks_.size() && !found; ++c) {
        const std::vector<Piece>& chunk = Chunks_[c];
        for (std::size_t i = FirstPieceEndingAfter(chunk, zb); i < chunk.size(); ++i) {
            const Piece& piece = chunk[i];
            const double from = std::max(piece.Z0, zb);
            const double atFrom = piece.At(from);
            if (atFrom <= sweep.R1) {
                zEnd = from;
                found = true;
                break;
            }
            if (piece.R1 < sweep.R1) {
                zEnd = Crossing(from, atFrom - sweep.R1, piece.Z1, piece.R1 - sweep.R1);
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
        const double top = chunk[FirstPieceEndingAfter(chunk, low)].At(low);
        if (top <= sweep.R1) {
            break; // nothing from here on stands above the sweep's lowest radius
        }
        if (top <= SweepAt(sweep, high)) {
            continue; // its highest point at or below the sweep's lowest over it: untouched
        }
        const std::size_t before = chunk.size();
        LowerPieces(chunk, sweep, low, zb, high, line);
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

StockProfile::Excess StockProfile::SustainedCut(const Sweep& sweep) const
{
    struct Sample {
        double Z;
        double Depth;
    };
    // Depths at both ends of every stretch without a corner; a face shows as
    // two samples at one Z.
    std::vector<Sample> samples;
    Excess deepest{0, sweep.Z0, 0, RadiusProfile::NoLine};
    const double zb = std::max(sweep.Z1, sweep.Z0);
    const auto sample = [&](const Piece& piece, double z) {
        const double radius = piece.At(z);
        const double depth = std::max(0.0, radius - SweepAt(sweep, z));
        samples.push_back({z, depth});
        if (depth > deepest.Amount) {
            deepest = {depth, z, radius, piece.Line};
        }
    };
    bool done = false;
    for (std::size_t c = FirstChunkEndingAfter(sweep.Z0); c < Chunks_.size() && !done; ++c) {
        const std::vector<Piece>& chunk = Chunks_[c];
        const std::size_t firstPiece = FirstPieceEndingAfter(chunk, sweep.Z0);
        const double from = std::max(chunk[firstPiece].Z0, sweep.Z0);
        const double end = chunk.back().Z1;
        const double top = chunk[firstPiece].At(from);
        if (top <= SweepAt(sweep, end)) {
            // Wholly at or below the sweep: nothing removed along it; and
            // nothing after it either once it is below the sweep's lowest.
            samples.push_back({from, 0});
            samples.push_back({end, 0});
            done = top <= sweep.R1 || (chunk.back().R1 <= sweep.R1 && end >= zb);
            continue;
        }
        for (std::size_t i = firstPiece; i < chunk.size(); ++i) {
            const Piece& piece = chunk[i];
            const double pieceFrom = std::max(piece.Z0, sweep.Z0);
            sample(piece, pieceFrom);
            if (zb > pieceFrom && zb < piece.Z1) {
                sample(piece, zb);
                sample(piece, zb);
            }
            sample(piece, piece.Z1);
            if (piece.R1 <= sweep.R1 && piece.Z1 >= zb) {
                done = true; // the profile never rises again: nothing more is removed
                break;
            }
        }
    }
    if (deepest.Amount <= 0) {
        return deepest;
    }

    // The longest stretch of Z along which the depth is at least d.
    const auto longestAtLeast = [&](double d) {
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
    };
    // The stretch shortens as d grows: halve the interval to where they meet.
    double low = 0;
    double high = deepest.Amount;
    if (longestAtLeast(high) >= high) {
        low = high;
    }
    for (int step = 0; step < 60 && high - low > 1e-9 * (1 + high); ++step) {
        const double middle = (low + high) / 2;
        (longestAtLeast(middle) >= middle ? low : high) = middle;
    }
    deepest.Amount = low;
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
        double radius = chunk[i].At(z0);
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
        const double top = chunk[firstPiece].At(low);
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
            for (const double z : {from, to, std::clamp(axisCrossing, from, to)}) {
                const double radius = piece.At(z);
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
            Append(pieces, piece);
        }
    }
    return RadiusProfile(std::move(pieces));
}

} // namespace tapergcode
