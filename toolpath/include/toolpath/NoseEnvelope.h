#pragma once

#include "toolpath/ToolMove.h"

#include <cmath>
#include <vector>

namespace tapergcode {

// A round nose: a disc of Radius (mm) whose centre lies a radius from the
// imaginary tip the program drives, opposite the tip's direction (the
// standard tip numbers: for 3 the centre is a radius above and toward
// +Z). Radius 0 is the sharp point.
struct ToolNose {
    double Radius = 0;
    int TipX = -1; // from the centre to the imaginary tip, in radii
    int TipZ = -1;

    bool Round() const { return Radius > 0; }
    // The disc's centre when the imaginary tip is at `tip` (X on diameter).
    ToolPoint CentreAt(const ToolPoint& tip) const { return {tip.X - 2 * Radius * TipX, tip.Z - Radius * TipZ}; }
};

// Chords inscribed in part of the nose's circle about (CentreR, CentreZ)
// (radius coordinates): from angle From to To, measured from the direction
// toward the axis round to the one toward the chuck, in Chords equal steps.
// On that quarter the circle's radius falls as Z grows, and the chords
// follow it in the same order: corner k (0 to Chords) lies at angle
// From + k (To - From) / Chords, the last exactly at To, so its Z falls as
// k grows. Its cosine and sine are the ones UnitCorners gives, and every
// user of an arc (the band's chain, the stock it leaves) reads them there,
// so all find the very same chords; an arc without them works a corner out
// from its angle, which agrees at the two ends.
struct ChordArc {
    double CentreR = 0;
    double CentreZ = 0;
    double Radius = 0;
    double From = 0;
    double To = 0;
    long long Chords = 0;
    // The cosine and sine of every corner's angle in turn (UnitCorners),
    // where they are kept (arcs of one nose share them); else each is
    // worked out from its angle.
    const double* Unit = nullptr;

    double Angle(long long k) const
    {
        return k <= 0        ? From
               : k >= Chords ? To
                             : From + static_cast<double>(k) * ((To - From) / static_cast<double>(Chords));
    }
    double CornerZ(long long k) const { return CentreZ - Radius * (Unit ? Unit[2 * k + 1] : std::sin(Angle(k))); }
    double CornerR(long long k) const { return CentreR - Radius * (Unit ? Unit[2 * k] : std::cos(Angle(k))); }
    // The chord that holds z (between the corners' Z): k of its corner
    // toward +Z, from 0 to Chords - 1.
    long long ChordAt(double z) const;
    // The chords' radius at z, between the corners' Z.
    double At(double z) const;
    // The radius at z on chord k, the one from corner k + 1 to corner k.
    double OnChord(long long k, double z) const;
    double ChordSlope(long long k) const { return (CornerR(k) - CornerR(k + 1)) / (CornerZ(k) - CornerZ(k + 1)); }
    // Whether the two are chords of one circle.
    bool SameCircle(const ChordArc& other) const
    {
        return CentreR == other.CentreR && CentreZ == other.CentreZ && Radius == other.Radius;
    }
};

// The cosine and sine of an arc's every corner angle in turn (2 Chords + 2
// values), as Unit holds them: the ends exact, each corner between the one
// before turned by one step (a rotation, not a sine and cosine a corner:
// the error grows by an ulp or so a step, over at most a few thousand).
void UnitCorners(const ChordArc& arc, std::vector<double>& unit);

// What the nose sweeps moving straight from one centre to the other, seen
// from the axis and the chuck: the tool's holder lies outside and toward
// +Z, so the stock loses everything above and in front of this chain. The
// chain runs from the swept disc's point nearest the axis to its point
// nearest the chuck: an arc about one end's centre, the straight side of
// the swept band, an arc about the other end's centre, the arcs followed
// by chords within `sagitta` of them (inscribed). Arcs[0] is the one
// nearer the axis; a move that keeps one disc in front of the other gives
// that disc's quarter alone.
struct NoseBand {
    ChordArc Arcs[2];
    int Count = 0;
};
NoseBand NoseArcs(const ToolPoint& fromCentre, const ToolPoint& toCentre, double radius, double sagitta);

// The band's edge as one chain of points (X on diameter): every corner of
// Arcs[0], then every corner of Arcs[1]; between them, the straight side.
void NoseEnvelope(const NoseBand& band, std::vector<ToolPoint>& chain);
inline void NoseEnvelope(const ToolPoint& fromCentre, const ToolPoint& toCentre, double radius, double sagitta,
                         std::vector<ToolPoint>& chain)
{
    NoseEnvelope(NoseArcs(fromCentre, toCentre, radius, sagitta), chain);
}

} // namespace tapergcode
