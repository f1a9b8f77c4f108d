#pragma once

#include "toolpath/ToolMove.h"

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

// What the nose sweeps moving straight from one centre to the other, seen
// from the axis and the chuck: the tool's holder lies outside and toward
// +Z, so the stock loses everything above and in front of this chain. The
// chain (X on diameter) runs from the swept disc's point nearest the axis
// to its point nearest the chuck: an arc about one end's centre, the
// straight side of the swept band, an arc about the other end's centre, the
// arcs followed by chords within `sagitta` of them (inscribed).
void NoseEnvelope(const ToolPoint& fromCentre, const ToolPoint& toCentre, double radius, double sagitta,
                  std::vector<ToolPoint>& chain);

} // namespace tapergcode
