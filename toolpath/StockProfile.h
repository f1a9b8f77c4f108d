#pragma once

#include "toolpath/RadiusProfile.h"

#include <cstddef>
#include <vector>

namespace tapergcode {

// The turned bar while the program runs: a RadiusProfile kept in chunks of
// a few hundred pieces, so that a cut changes only the chunks it reaches
// and a move that passes over whole chunks without touching them (a
// profile never rises toward +Z, so a chunk's first radius bounds it) skips
// them in one test. Finding a chunk is a binary search; a program of n
// moves is followed in about n log n steps however its moves stack up.
class StockProfile {
public:
    using Piece = RadiusProfile::Piece;
    using Sweep = RadiusProfile::Sweep;
    using Excess = RadiusProfile::Excess;

    explicit StockProfile(const RadiusProfile& initial);

    std::size_t PieceCount() const { return Count_; }
    // The radius just past z toward +Z.
    double RadiusAfter(double z) const;
    // Lowers the profile to the sweep wherever the sweep is lower.
    void LowerTo(const Sweep& sweep, std::size_t line);
    // The depth of the cut the sweep takes out of this profile where the cut
    // is sustained: the largest d such that along at least d of Z the profile
    // stands at least d above the sweep. A long pass gives its radial depth;
    // a face gives the slice it takes along Z; the thin ring a finishing pass
    // meets at a shoulder its roughing stopped short of counts as wide as it
    // is. Amount is 0 when nothing is removed; Z and Radius mark the deepest
    // point.
    Excess SustainedCut(const Sweep& sweep) const;
    // The largest amount by which the profile stands above the straight
    // line from (z0, |r0|) to (z1, |r1|) between its ends, the line's radius
    // taken unsigned; stretches where it cannot exceed `floor` are passed
    // over, and an Amount of minus infinity says nothing exceeds it.
    Excess MostAboveLine(double z0, double r0, double z1, double r1, double floor) const;
    // The profile as one chain of pieces.
    RadiusProfile Whole() const;

private:
    std::size_t FirstChunkEndingAfter(double z) const;
    // Splits a chunk grown too long, or joins one grown short to its neighbour.
    void Rebalance(std::size_t chunk);

    std::vector<std::vector<Piece>> Chunks_;
    std::size_t Count_ = 0;
};

} // namespace tapergcode
