#include "generator/TaperCycle.h"

#include "generator/FinishedShape.h"
#include "generator/GenerationError.h"
#include "generator/MachiningPlan.h"
#include "generator/NoseGeometry.h"
#include "generator/RoughingPlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tapergcode {

TaperPassSteps PlanTaperPassSteps(const CutParameters& p, const ProgramModes& modes, std::vector<std::string>& warnings)
{
    const double slope = CheckedDivide(p.LargeDiameter - p.SmallDiameter, p.Length, TaperInput);
    const double slopeOnDiameter = modes.DiameterMode ? slope : slope * 2;
    if (std::fabs(slopeOnDiameter) > 1) {
        warnings.push_back("The taper's diameter changes by more than its length, so no cut angle can be "
                           "worked out and the roughing passes have no X values (written NAN). "
                           "Check the taper's dimensions before using this program.");
    }
    if (modes.DiameterMode) {
        const double c = CosDeg(ArcCosDeg(slope) / 2);
        return {slope, p.RoughingDOC / c, p.FinishDOC / c};
    }
    const double c = CosDeg(ArcCosDeg(slope * 2) / 2);
    return {slope, p.RoughingDOC / c / 2, p.FinishDOC / c / 2};
}

double ArcCosDeg(double x)
{
    return std::acos(x) * 180 / std::numbers::pi;
}

double CosDeg(double angle)
{
    return std::cos(angle * std::numbers::pi / 180);
}

void PlanTaperCycle(const CutParameters& p, const ProgramModes& modes, Operation& op,
                    std::vector<std::string>& warnings, const TaperCut& cut)
{
    const TaperPassSteps steps = PlanTaperPassSteps(p, modes, warnings);
    const double slope = steps.Slope;

    const bool even = cut.Passes == RoughingPasses::Even;
    double firstPassX = p.StartpointX - steps.RoughStep;
    const double floorX = p.SmallDiameter + (even ? p.FinishDOC : steps.FinishStep);
    if (floorX > firstPassX) {
        firstPassX = floorX;
    }
    const RoughingPlan plan =
        even ? PlanEvenRoughing("Taper cycle", p.StartpointX, floorX, p.RoughingDOC, NonFiniteQuotient::CountsZero)
             : PlanRoughing("Taper cycle", firstPassX, floorX, steps.RoughStep, NonFiniteQuotient::CountsZero);
    // Where a pass that would leave the bar meets it: along its own line
    // from the small end up to the bar. The older steps measure from the
    // first pass instead, so their first pass ends at the face and the
    // second takes two steps; their programs keep it.
    const double barMetX = even ? p.StartpointX : firstPassX;

    const double frontZ = p.StartpointZ + p.ClearanceZ;
    // With a nose radius every cut along the taper runs on the line the
    // allowance lowers, and enters it a little toward the chuck, where the
    // nose touches the line's first point.
    const NoseAllowance& nose = cut.Nose;
    const double entryZ = Plus(p.StartpointZ, nose.TaperEntryZ);
    const double entryX = nose.TaperEntryZ == 0 ? -nose.TaperDropX : -slope * nose.TaperEntryZ - nose.TaperDropX;
    const auto roughingPass = [&](long long passNumber, double sharpX) {
        const double passX = sharpX - nose.TaperDropX;
        op.AddPassComment(PassCycle::Taper, passNumber);
        op.AddMove(Motion::Rapid, Plus(sharpX, entryX), frontZ);
        op.AddMove(Motion::Feed, Plus(sharpX, entryX), entryZ);

        // The cut runs parallel to the taper and stops FinishDOC short of the
        // large end, unless it would leave the bar first.
        // Even passes end on their own line; the older ones at the large
        // end's X, a little steeper than the taper over their last stretch.
        double endZ = p.StartpointZ - p.Length + p.FinishDOC;
        double endX = sharpX + slope * (even ? p.Length - p.FinishDOC : p.Length);
        if (endX > p.StartpointX) {
            endX = p.StartpointX;
            endZ = p.StartpointZ - CheckedDivide(barMetX - sharpX, slope, TaperInput);
        }
        endX -= nose.TaperDropX;
        op.AddMove(Motion::Feed, endX, endZ);
        op.AddMove(Motion::Rapid, endX + p.ClearanceX, endZ + p.ClearanceZ);
        op.AddMove(Motion::Rapid, passX + p.ClearanceX, frontZ);
    };
    if (cut.Roughing) {
        ForEachPass(plan, roughingPass);
    }

    using enum NumberPattern;
    const double largeEndZ = TaperLargeEndZ(p);
    const double outsideX = p.StartpointX + p.ClearanceX;
    op.AddCommentLine("(Taper Finishing Cut)");
    // A gauge fit moves the whole line in X: the cone deeper, its angle kept.
    const double smallX = Plus(p.SmallDiameter, cut.GaugeOffsetX);
    const double largeX = Plus(p.LargeDiameter, cut.GaugeOffsetX);
    if (nose.ByControl) {
        // The part line itself, the control keeping the nose outside it:
        // compensation starts on a straight move in the air in front of
        // the work, longer than the radius, along the taper's own line, so
        // the cut has no corner at the small end (a control that rounds no
        // corner under a few degrees would dip the nose into the taper
        // there), and ends on one leaving the work.
        const double lead = std::max(p.ClearanceZ, 2 * nose.Radius);
        const double leadInZ = frontZ + lead;
        const double leadInX = smallX - slope * (leadInZ - p.StartpointZ);
        // The shoulder, the last compensated move, runs out past the bar
        // where the bar stands too little above the large end for it.
        const double shoulderX = std::max(outsideX, largeX + LeastCompensatedMoveX(nose.Radius, modes.DiameterMode));
        op.AddMove(Motion::Rapid, leadInX, leadInZ, FineCoordinate);
        op.AddNoseCompensation(NoseSide::Right, nose.Radius, nose.Tip);
        op.AddPartLineMove(Motion::Feed, smallX, p.StartpointZ, FineCoordinate);
        op.AddPartLineMove(Motion::Feed, largeX, largeEndZ, FineCoordinate);
        op.AddPartLineMove(Motion::Feed, shoulderX, largeEndZ, FineCoordinate);
        op.AddNoseCompensation(NoseSide::Off, nose.Radius, nose.Tip);
        op.AddMove(Motion::Rapid, shoulderX, largeEndZ + lead, Coordinate);
        return;
    }
    op.AddMove(Motion::Rapid, Plus(smallX, entryX), frontZ, FineCoordinate);
    op.AddMove(Motion::Feed, Plus(smallX, entryX), entryZ, FineCoordinate);
    op.AddMove(Motion::Feed, largeX - nose.TaperDropX, largeEndZ, FineCoordinate);
    op.AddMove(Motion::Feed, outsideX, largeEndZ, FineCoordinate);
    op.AddMove(Motion::Rapid, outsideX, largeEndZ + p.ClearanceZ, Coordinate);
}

} // namespace tapergcode
