#include "toolpath/RadiusProfile.h"

#include <algorithm>
#include <cmath>

namespace tapergcode {

namespace {

using Piece = RadiusProfile::Piece;

// A sweep's radius at z. A tool point past the axis takes the whole slice,
// as one on it does: no radius below 0.
double SweepAt(const RadiusProfile::Sweep& sweep, double z)
{
    double radius = sweep.R1;
    if (sweep.Z1 > sweep.Z0 && z < sweep.Z1) {
        radius = z <= sweep.Z0 ? sweep.R0 : sweep.R0 + (sweep.R1 - sweep.R0) * (z - sweep.Z0) / (sweep.Z1 - sweep.Z0);
    }
    return std::max(radius, 0.0);
}

// Where two straight lines through (a, da) and (b, db), given as their
// difference, cross: the difference's zero between a and b.
double Crossing(double a, double da, double b, double db)
{
    return a + (b - a) * da / (da - db);
}

// Whether b continues a as one piece: the same cut on the same line, or
// both stretches without material, whoever cleared them. Joining keeps a
// profile cut by thousands of passes short.
bool Joinable(const Piece& a, const Piece& b)
{
    if (a.Z1 != b.Z0 || a.R1 != b.R0) {
        return false;
    }
    if (a.R0 <= 0 && a.R1 <= 0 && b.R1 <= 0) {
        return true;
    }
    if (a.Line != b.Line) {
        return false;
    }
    const double extended = a.R0 + (a.R1 - a.R0) * (b.Z1 - a.Z0) / (a.Z1 - a.Z0);
    return std::fabs(extended - b.R1) <= 1e-12 * (1 + std::fabs(b.R1));
}

void Join(Piece& a, const Piece& b)
{
    a.Z1 = b.Z1;
    a.R1 = b.R1;
    if (a.R0 <= 0 && a.R1 <= 0) {
        a.R0 = a.R1 = 0;
    }
}

void Append(std::vector<Piece>& pieces, const Piece& piece)
{
    if (!(piece.Z1 > piece.Z0)) {
        return;
    }
    if (!pieces.empty() && Joinable(pieces.back(), piece)) {
        Join(pieces.back(), piece);
        return;
    }
    pieces.push_back(piece);
}

} // namespace

RadiusProfile::RadiusProfile(double lowZ, double highZ, double radius, double endZ)
{
    endZ = std::clamp(endZ, lowZ, highZ);
    Append(Pieces_, {lowZ, endZ, radius, radius, NoLine});
    Append(Pieces_, {endZ, highZ, 0, 0, NoLine});
    if (Pieces_.empty()) {
        Pieces_.push_back({lowZ, std::nextafter(lowZ, highZ + 1), 0, 0, NoLine});
    }
}

double RadiusProfile::RadiusAfter(double z) const
{
    const std::size_t i = FirstPieceEndingAfter(z);
    return i < Pieces_.size() ? Pieces_[i].At(z) : Pieces_.back().R1;
}

RadiusProfile RadiusProfile::Shifted(double dz) const
{
    std::vector<Piece> pieces = Pieces_;
    for (Piece& piece : pieces) {
        piece.Z0 += dz;
        piece.Z1 += dz;
    }
    return RadiusProfile(std::move(pieces));
}

std::size_t RadiusProfile::FirstPieceEndingAfter(double z) const
{
    const auto found =
        std::partition_point(Pieces_.begin(), Pieces_.end(), [z](const Piece& piece) { return piece.Z1 <= z; });
    return static_cast<std::size_t>(found - Pieces_.begin());
}

void RadiusProfile::LowerTo(const Sweep& sweep, std::size_t line)
{
    const double za = std::max(sweep.Z0, LowZ());
    const double zb = std::max(sweep.Z1, za);
    if (!(za < HighZ())) {
        return;
    }

    // Past the sweep's end it stays at its last radius, and the profile never
    // grows: the change ends where the profile first comes down to it.
    double zEnd = HighZ();
    for (std::size_t i = FirstPieceEndingAfter(zb); i < Pieces_.size(); ++i) {
        const Piece& piece = Pieces_[i];
        const double from = std::max(piece.Z0, zb);
        const double atFrom = piece.At(from);
        if (atFrom <= sweep.R1) {
            zEnd = from;
            break;
        }
        if (piece.R1 < sweep.R1) {
            zEnd = Crossing(from, atFrom - sweep.R1, piece.Z1, piece.R1 - sweep.R1);
            break;
        }
    }
    if (!(zEnd > za)) {
        return;
    }

    const std::size_t first = FirstPieceEndingAfter(za);
    std::size_t last = first; // one past the last piece the window touches
    while (last < Pieces_.size() && Pieces_[last].Z0 < zEnd) {
        ++last;
    }

    std::vector<Piece> changed;
    changed.reserve(last - first + 4);
    if (first < Pieces_.size() && Pieces_[first].Z0 < za) {
        const Piece& piece = Pieces_[first];
        Append(changed, {piece.Z0, za, piece.R0, piece.At(za), piece.Line});
    }
    for (std::size_t i = first; i < last; ++i) {
        const Piece& piece = Pieces_[i];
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
    if (last > first && Pieces_[last - 1].Z1 > zEnd) {
        const Piece& piece = Pieces_[last - 1];
        Append(changed, {zEnd, piece.Z1, piece.At(zEnd), piece.R1, piece.Line});
    }
    // The new pieces may continue their neighbours outside the window.
    std::size_t from = first;
    if (from > 0 && !changed.empty() && Joinable(Pieces_[from - 1], changed.front())) {
        --from;
        Piece joined = Pieces_[from];
        Join(joined, changed.front());
        changed.front() = joined;
    }
    std::size_t to = last;
    if (to < Pieces_.size() && !changed.empty() && Joinable(changed.back(), Pieces_[to])) {
        Join(changed.back(), Pieces_[to]);
        ++to;
    }
    // Replace in place where the count stays, so a long profile is not
    // shifted at every pass.
    const auto at = Pieces_.begin() + static_cast<std::ptrdiff_t>(from);
    const std::size_t replaced = to - from;
    if (changed.size() == replaced) {
        std::copy(changed.begin(), changed.end(), at);
    } else {
        Pieces_.erase(at, Pieces_.begin() + static_cast<std::ptrdiff_t>(to));
        Pieces_.insert(Pieces_.begin() + static_cast<std::ptrdiff_t>(from), changed.begin(), changed.end());
    }
}

RadiusProfile::Excess RadiusProfile::MostAbove(const Sweep& sweep) const
{
    Excess most;
    const double za = sweep.Z0;
    const double zb = std::max(sweep.Z1, za);
    const auto consider = [&](const Piece& piece, double z) {
        const double radius = piece.At(z);
        const double amount = radius - SweepAt(sweep, z);
        if (amount > most.Amount) {
            most = {amount, z, radius, piece.Line};
        }
    };
    for (std::size_t i = FirstPieceEndingAfter(za); i < Pieces_.size(); ++i) {
        const Piece& piece = Pieces_[i];
        const double from = std::max(piece.Z0, za);
        consider(piece, from);
        if (zb > from && zb < piece.Z1) {
            consider(piece, zb);
        }
        consider(piece, piece.Z1);
    }
    return most;
}

RadiusProfile::Excess RadiusProfile::SustainedCut(const Sweep& sweep) const
{
    struct Sample {
        double Z;
        double Depth;
    };
    // Depths at both ends of every stretch without a corner; a face shows as
    // two samples at one Z.
    std::vector<Sample> samples;
    Excess deepest{0, sweep.Z0, 0, NoLine};
    const double zb = std::max(sweep.Z1, sweep.Z0);
    const auto sample = [&](const Piece& piece, double z) {
        const double radius = piece.At(z);
        const double depth = std::max(0.0, radius - SweepAt(sweep, z));
        samples.push_back({z, depth});
        if (depth > deepest.Amount) {
            deepest = {depth, z, radius, piece.Line};
        }
    };
    for (std::size_t i = FirstPieceEndingAfter(sweep.Z0); i < Pieces_.size(); ++i) {
        const Piece& piece = Pieces_[i];
        const double from = std::max(piece.Z0, sweep.Z0);
        sample(piece, from);
        if (zb > from && zb < piece.Z1) {
            sample(piece, zb);
            sample(piece, zb);
        }
        sample(piece, piece.Z1);
        if (piece.R1 <= sweep.R1 && piece.Z1 >= zb) {
            break; // the profile never rises again: nothing more is removed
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

RadiusProfile::Excess RadiusProfile::MostAboveLine(double z0, double r0, double z1, double r1) const
{
    if (z1 < z0) {
        std::swap(z0, z1);
        std::swap(r0, r1);
    }
    Excess most;
    const double nearest = (r0 < 0) != (r1 < 0) ? 0.0 : std::min(std::fabs(r0), std::fabs(r1));
    if (!(z1 > z0)) {
        // Square to the axis: on a face, the material behind it does not count.
        const std::size_t i = FirstPieceEndingAfter(z0);
        if (i >= Pieces_.size()) {
            return most;
        }
        double radius = Pieces_[i].At(z0);
        if (i > 0 && Pieces_[i].Z0 == z0) {
            radius = std::min(radius, Pieces_[i - 1].R1);
        }
        return {radius - nearest, z0, radius, Pieces_[i].Line};
    }
    const auto lineAt = [&](double z) { return std::fabs(r0 + (r1 - r0) * (z - z0) / (z1 - z0)); };
    const double axisCrossing = (r0 < 0) != (r1 < 0) ? Crossing(z0, r0, z1, r1) : z0;
    for (std::size_t i = FirstPieceEndingAfter(z0); i < Pieces_.size() && Pieces_[i].Z0 < z1; ++i) {
        const Piece& piece = Pieces_[i];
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
    return most;
}

RadiusProfile::Excess RadiusProfile::MostAbove(const RadiusProfile& other) const
{
    Excess most;
    WalkAgainst(other, [&](double z, double mine, double theirs, std::size_t line) {
        if (mine - theirs > most.Amount) {
            most = {mine - theirs, z, mine, line};
        }
    });
    return most;
}

} // namespace tapergcode
