#include "generator/FacingCycle.h"

#include "generator/FinishedShape.h"
#include "generator/MachiningPlan.h"
#include "generator/RoughingPlan.h"

namespace tapergcode {

void PlanFacingCycle(const CutParameters& p, Operation& op, double overtravelX, RoughingPasses passes)
{
    const double centreX = -p.FinishDOC - overtravelX;
    const double floorZ = p.FaceZ + p.FinishDOC;
    const RoughingPlan plan =
        passes == RoughingPasses::Even
            ? PlanEvenRoughing("Facing cycle", p.StartpointZ, floorZ, p.RoughingDOC, NonFiniteQuotient::StopsGeneration)
            : PlanRoughing("Facing cycle", p.StartpointZ, floorZ, p.RoughingDOC, NonFiniteQuotient::StopsGeneration);

    op.AddCommentLine("(Facing End of work while at max diameter for max stiffness)");
    op.AddCommentLine("(Facing goes " + FormatNumber(p.FinishDOC, NumberPattern::Coordinate) +
                      " past Lathe CL to cut off centre pip)");

    const double outsideX = p.StartpointX + p.ClearanceX;
    const auto roughingPass = [&](long long passNumber, double z) {
        op.AddPassComment(PassCycle::Face, passNumber);
        op.AddMove(Motion::Rapid, outsideX, z);
        op.AddMove(Motion::Feed, centreX, z);
        op.AddMove(Motion::Rapid, p.ClearanceX, z + p.ClearanceZ);
        op.AddMove(Motion::Rapid, outsideX, z + p.ClearanceZ);
    };
    ForEachPass(plan, roughingPass);

    // The lift off the finished face is fed, not rapid, so the tool does not
    // drag across the new surface.
    op.AddCommentLine("(Face Finishing Cut)");
    op.AddMove(Motion::Rapid, outsideX, p.FaceZ);
    op.AddMove(Motion::Feed, centreX, p.FaceZ);
    op.AddMove(Motion::Feed, p.ClearanceX, p.FaceZ + p.ClearanceZ);
    op.AddMove(Motion::Rapid, p.StartpointX, p.FaceZ + p.ClearanceZ);
}

} // namespace tapergcode
