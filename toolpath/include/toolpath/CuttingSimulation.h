#pragma once

#include "toolpath/MoveList.h"
#include "toolpath/MovePath.h"
#include "toolpath/NoseEnvelope.h"
#include "toolpath/RadiusProfile.h"
#include "toolpath/StockAndPart.h"
#include "toolpath/ToolMove.h"

#include <cstddef>
#include <stop_token>
#include <vector>

namespace tapergcode {

// What the check reports. Depths are in millimetres on diameter, as X is.
enum class FindingKind {
    RapidThroughStock,  // a rapid move passes through material
    CutBelowPart,       // a feed move cuts into the finished part
    StockLeft,          // material is left above the part after the last move
    BarThinnerThanPart, // the bar cannot give the part at all
    // A boring bar's body, across the axis from its tip, runs into the
    // bore's wall (a socket seen from outside).
    BarBodyTouchesWall,
    // A feed written for one feed type runs under the other (found by the
    // reader, not the simulation): its Depth is 0.
    FeedPerMinuteRunsPerTurn,
    FeedPerTurnRunsPerMinute,
};

struct Finding {
    FindingKind Kind = FindingKind::StockLeft;
    std::size_t Line = RadiusProfile::NoLine; // 0-based; NoLine for the bar
    double Depth = 0;
    ToolPoint Where; // the deepest point
};

struct CutDepth {
    double Depth = 0;
    std::size_t Line = RadiusProfile::NoLine;
    ToolPoint Where;
};

// Differences up to this (in X on diameter, and along Z) are the program's
// own rounding of its coordinates, not findings: 0.001 mm, or one unit of the
// last digit a program writes when that is coarser (0.0001 in).
inline constexpr double FindingTolerance = 0.001;
inline constexpr double InchFindingTolerance = 0.00254;

struct CuttingResult {
    std::vector<Finding> Findings; // in line order; the bar's own finding first
    CutDepth LargestCut;           // across the bar, on diameter, of moves along the axis or the taper
    CutDepth LargestFacingCut;     // along Z, of moves across the axis
    std::size_t CuttingPasses = 0; // runs of feed moves that remove material
    RadiusProfile Stock;           // what is left after the last move
    RadiusProfile Part;            // the finished part, within the bar
    bool Incomplete = false;       // the path was too intricate to follow to its end
    std::size_t IncompleteLine = RadiusProfile::NoLine; // where the simulation stopped
};

// Runs the moves over the bar with a sharp tool point whose holder lies
// outside it and toward +Z, as a right-hand turning tool cutting toward the
// chuck: a feed move removes all material outside the point and in front of
// it. The material is tracked exactly (straight pieces, no grid), so depths
// are as exact as the program's own numbers. A cut below the part or stock
// left above it must pass the tolerance both across and along the axis: a
// face written a rounding away from the part's is no finding.
// Arcs are followed by chords within CheckSagitta of them; rapids as
// `rapids` says the control moves them. Where the bar is thinner than the
// part, a cut below the part is still one. A stop requested through `stop`
// ends the run between moves, as Incomplete. A round `nose` is swept as the
// disc it is (its band's edge followed by chords within CheckSagitta)
// instead of the point.
//
// A socket is run seen from outside (SeenFromOutside): the moves and the
// outlines with X measured from the bar's diameter inward, the nose's tip
// mirrored. The boring bar's body then lies on the holder's side of the
// tip; where the bar is wider than the circle through its tip, its far
// side, across the axis, is followed too, and any material it meets is a
// BarBodyTouchesWall finding.
[[nodiscard]] CuttingResult SimulateCutting(const MoveList& moves, const StockAndPart& stock,
                                            const RapidMotion& rapids = {}, double tolerance = FindingTolerance,
                                            std::stop_token stop = {}, const ToolNose& nose = {});

} // namespace tapergcode
