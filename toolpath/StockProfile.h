#pragma once

#include "StockSpan.h"
#include "toolpath/NoseEnvelope.h"
#include "toolpath/RadiusProfile.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace tapergcode {

// The turned bar while the program runs: a RadiusProfile kept in chunks of
// a few hundred pieces, so that a cut changes only the chunks it reaches
// and a move that passes over whole chunks without touching them (a
// profile never rises toward +Z, so a chunk's first radius bounds it) skips
// them in one test. Finding a chunk is a binary search; a program of n
// moves is followed in about n log n steps however its moves stack up.
// What one move of the tool leaves at most: from StartZ on, the radius of a
// chain of pieces that never rises toward +Z, then TailRadius to the end of
// the axis (the holder lies toward +Z). A point's straight move gives one
// piece (a sweep); a round nose's, the chain of its band's edge from its
// point nearest the chuck to its point nearest the axis. Nothing is
// removed before StartZ. No radius is below 0: a tool past the axis takes
// the whole slice.
// A round nose's arcs come as one piece each that follows the arc's chords
// (its Arc, given by StockProfile::AddArc): lowering the stock to it and
// measuring the cut then cost a few steps along the chords, not one a
// chord, where the chords meet the stock.
struct Envelope {
    std::span<const RadiusProfile::Piece> Pieces; // contiguous, ascending in Z
    double StartZ = 0;
    double TailRadius = 0;

    // A sweep's envelope, its one piece kept in `piece`.
    static Envelope Of(const RadiusProfile::Sweep& sweep, RadiusProfile::Piece& piece);
    double TailZ() const { return Pieces.empty() ? StartZ : Pieces.back().Z1; }
};

// What a caller of StockProfile::SustainedCut keeps of a cut.
struct SustainedCutWanted {
    double Tolerance = 0;
    double Known = -std::numeric_limits<double>::infinity();
};

class StockProfile {
public:
    using Piece = RadiusProfile::Piece;
    using Sweep = RadiusProfile::Sweep;
    using Excess = RadiusProfile::Excess;

    explicit StockProfile(const RadiusProfile& initial);

    // Pieces, a piece along an arc's chords counted once.
    std::size_t PieceCount() const { return Count_; }
    // Keeps an arc for envelopes' pieces to follow; its number for their
    // Arc. None once as many arcs, or their angles' cosines and sines, are
    // kept as a profile's worth of pieces would take: the caller then gives
    // the arc chord by chord, as straight pieces.
    std::optional<std::uint32_t> AddArc(const ChordArc& arc);
    // The radius just past z toward +Z.
    double RadiusAfter(double z) const;
    // Lowers the profile to the envelope (or the sweep) wherever that is lower.
    void LowerTo(const Envelope& envelope, std::size_t line);
    void LowerTo(const Sweep& sweep, std::size_t line)
    {
        Piece piece;
        LowerTo(Envelope::Of(sweep, piece), line);
    }
    // The depth of the cut the sweep takes out of this profile where the cut
    // is sustained: the largest d such that along at least d of Z the profile
    // stands at least d above the sweep. A long pass gives its radial depth;
    // a face gives the slice it takes along Z; the thin ring a finishing pass
    // meets at a shoulder its roughing stopped short of counts as wide as it
    // is. Amount is 0 when nothing is removed; Z and Radius mark the deepest
    // point.
    //
    // A caller that only keeps cuts deeper than `known` and asks of the rest
    // only whether they cut beyond `tolerance` may say so: a cut whose
    // figure cannot pass `known` (no point of it deeper, or no stretch that
    // may stand deeper as long as the figure would be) then comes back with
    // an Amount beyond the tolerance and no more than `known` when it
    // sustains at least `tolerance`, and as 0 when it does not, without the
    // exact figure being worked out (only a cut sustaining exactly the
    // tolerance is then taken as beyond it).
    Excess SustainedCut(const Envelope& envelope, SustainedCutWanted wanted = {}) const;
    Excess SustainedCut(const Sweep& sweep) const
    {
        Piece piece;
        return SustainedCut(Envelope::Of(sweep, piece));
    }
    // The largest amount by which the profile stands above the straight
    // line from (z0, |r0|) to (z1, |r1|) between its ends, the line's radius
    // taken unsigned; stretches where it cannot exceed `floor` are passed
    // over, and an Amount of minus infinity says nothing exceeds it.
    Excess MostAboveLine(double z0, double r0, double z1, double r1, double floor) const;

    // A cut's depth at one Z, as SustainedCut samples it.
    struct DepthSample {
        double Z;
        double Depth;
    };
    // The profile as one chain of pieces.
    RadiusProfile Whole() const;

private:
    // SustainedCut given every sample (Samples_) and the deepest of them;
    // no run of samples deeper than wanted.Known is longer than deepRun.
    Excess SustainedCutOfSamples(Excess deepest, SustainedCutWanted wanted,
                                 double deepRun = std::numeric_limits<double>::infinity()) const;
    // An envelope's radius at z (at StartZ or after).
    double EnvelopeAt(const Envelope& envelope, double z) const;
    double PieceAt(const Piece& piece, double z) const;
    std::size_t FirstChunkEndingAfter(double z) const;
    // Splits a chunk grown too long, or joins one grown short to its neighbour.
    void Rebalance(std::size_t chunk);

    std::vector<std::vector<Piece>> Chunks_;
    std::size_t Count_ = 0;
    std::vector<ChordArc> Arcs_; // what the pieces' Arc numbers name
    // The corners' cosines and sines (ChordArc::Unit) of every set of
    // angles an arc has had: one for every nose's whole quarter, one for
    // each way a band has been parted.
    std::map<std::tuple<double, double, long long>, std::vector<double>> Units_;
    std::size_t UnitValues_ = 0;
    static constexpr std::size_t MostArcs = 1000000;       // 56 MB of arcs
    static constexpr std::size_t MostUnitValues = 4000000; // 32 MB of cosines and sines

    // SustainedCut's stretches without a corner other than an arc's: the
    // stock's piece and the envelope's over [A, B] (none where the chunk
    // stands wholly at or below the envelope).
    struct CutStretch {
        double A;
        double B;
        Piece Stock;
        Piece Cut;
        bool Clear;
    };
    mutable std::vector<CutStretch> Stretches_;
    // Each stretch's stock and envelope, and the two read against each other.
    mutable std::vector<stock::Stretch> Sides_;
    mutable std::vector<stock::Span> Spans_;

    // SustainedCut's working lists, kept between calls: it runs once a
    // move, and growing them anew each time cost a quarter of its time.
    // A profile belongs to one simulation on one thread.

    mutable std::vector<DepthSample> Samples_;
    mutable std::vector<double> Depths_;
};

} // namespace tapergcode
