#pragma once

// The arithmetic on profile pieces shared by the part's profile and the
// stock's: private to the library.
#include "toolpath/RadiusProfile.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace tapergcode::profile {

using Piece = RadiusProfile::Piece;
using Sweep = RadiusProfile::Sweep;

// A sweep's radius at z. A tool point past the axis takes the whole slice,
// as one on it does: no radius below 0.
inline double SweepAt(const Sweep& sweep, double z)
{
    double radius = sweep.R1;
    if (sweep.Z1 > sweep.Z0 && z < sweep.Z1) {
        radius = z <= sweep.Z0 ? sweep.R0 : sweep.R0 + (sweep.R1 - sweep.R0) * (z - sweep.Z0) / (sweep.Z1 - sweep.Z0);
    }
    return std::max(radius, 0.0);
}

// Where two straight lines through (a, da) and (b, db), given as their
// difference, cross: the difference's zero between a and b.
inline double Crossing(double a, double da, double b, double db)
{
    return a + (b - a) * da / (da - db);
}

// Whether b continues a as one piece: the same cut on the same line, or
// both stretches without material, whoever cleared them. Joining keeps a
// profile cut by thousands of passes short.
inline bool Joinable(const Piece& a, const Piece& b)
{
    if (a.Z1 != b.Z0 || a.R1 != b.R0) {
        return false;
    }
    if (a.Arc != RadiusProfile::NoArc || b.Arc != RadiusProfile::NoArc) {
        return a.Arc == b.Arc && a.Line == b.Line; // one cut along the same chords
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

inline void Join(Piece& a, const Piece& b)
{
    a.Z1 = b.Z1;
    a.R1 = b.R1;
    if (a.Arc == RadiusProfile::NoArc && a.R0 <= 0 && a.R1 <= 0) {
        a.R0 = a.R1 = 0;
    }
}

inline void Append(std::vector<Piece>& pieces, const Piece& piece)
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

inline std::size_t FirstPieceEndingAfter(std::span<const Piece> pieces, double z)
{
    const auto found =
        std::partition_point(pieces.begin(), pieces.end(), [z](const Piece& piece) { return piece.Z1 <= z; });
    return static_cast<std::size_t>(found - pieces.begin());
}

} // namespace tapergcode::profile
