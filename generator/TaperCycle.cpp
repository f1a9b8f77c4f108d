#include "generator/TaperCycle.h"

#include "generator/FinishedShape.h"
#include "generator/GenerationError.h"
#include "generator/MachiningPlan.h"
#include "generator/RoughingPlan.h"

#include <cmath>
#include <numbers>

namespace tapergcode {

namespace {

struct PassSteps {
    double RoughStep;  // X from one roughing pass to the next
    double FinishStep; // X allowance left at the small end for the finishing cut
};

PassSteps StepsForMode(const CutParameters& p, double slope, bool diameterMode)
{
    if (diameterMode) {
        const double c = CosDeg(ArcCosDeg(slope) / 2);
        return {p.RoughingDOC / c, p.FinishDOC / c};
    }
    const double c = CosDeg(ArcCosDeg(slope * 2) / 2);
    return {p.RoughingDOC / c / 2, p.FinishDOC / c / 2};
}

} // namespace

double ArcCosDeg(double x)
{
    return std::acos(x) * 180 / std::numbers::pi;
}

double CosDeg(double angle)
{
    return std::cos(angle * std::numbers::pi / 180);
}

void PlanTaperCycle(const CutParameters& p, const ProgramModes& modes, Operation& op,
                    std::vector<std::string>& warnings)
{
    const double slope = CheckedDivide(p.LargeDiameter - p.SmallDiameter, p.Length, TaperInput);
    const double slopeOnDiameter = modes.DiameterMode ? slope : slope * 2;
    if (std::fabs(slopeOnDiameter) > 1) {
        warnings.push_back("The taper's diameter changes by more than its length, so no cut angle can be "
                           "worked out and the roughing passes have no X values (written NAN). "
                           "Check the taper's dimensions before using this program.");
    }
    const PassSteps steps = StepsForMode(p, slope, modes.DiameterMode);

    double firstPassX = p.StartpointX - steps.RoughStep;
    const double floorX = p.SmallDiameter + steps.FinishStep;
    if (floorX > firstPassX) {
        firstPassX = floorX;
    }
    const RoughingPlan plan =
        PlanRoughing("Taper cycle", firstPassX, floorX, steps.RoughStep, NonFiniteQuotient::CountsZero);

    const double frontZ = p.StartpointZ + p.ClearanceZ;
    const auto roughingPass = [&](long long passNumber, double passX) {
        op.AddPassComment(PassCycle::Taper, passNumber);
        op.AddMove(Motion::Rapid, passX, frontZ);
        op.AddMove(Motion::Feed, passX, p.StartpointZ);

        // The cut runs parallel to the taper and stops FinishDOC short of the
        // large end, unless it would leave the bar first.
        double endZ = p.StartpointZ - p.Length + p.FinishDOC;
        double endX = passX + slope * p.Length;
        if (endX > p.StartpointX) {
            endX = p.StartpointX;
            endZ = p.StartpointZ - CheckedDivide(firstPassX - passX, slope, TaperInput);
        }
        op.AddMove(Motion::Feed, endX, endZ);
        op.AddMove(Motion::Rapid, endX + p.ClearanceX, endZ + p.ClearanceZ);
        op.AddMove(Motion::Rapid, passX + p.ClearanceX, frontZ);
    };
    ForEachPass(plan, roughingPass);

    using enum NumberPattern;
    const double largeEndZ = TaperLargeEndZ(p);
    const double outsideX = p.StartpointX + p.ClearanceX;
    op.AddCommentLine("(Taper Finishing Cut)");
    op.AddMove(Motion::Rapid, p.SmallDiameter, frontZ, FineCoordinate);
    op.AddMove(Motion::Feed, p.SmallDiameter, p.StartpointZ, FineCoordinate);
    op.AddMove(Motion::Feed, p.LargeDiameter, largeEndZ, FineCoordinate);
    op.AddMove(Motion::Feed, outsideX, largeEndZ, FineCoordinate);
    op.AddMove(Motion::Rapid, outsideX, largeEndZ + p.ClearanceZ, Coordinate);
}

} // namespace tapergcode
