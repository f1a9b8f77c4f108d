#include "generator/CylinderCycle.h"

#include "generator/FinishedShape.h"
#include "generator/MachiningPlan.h"
#include "generator/RoughingPlan.h"

namespace tapergcode {

void PlanCylinderCycle(const CutParameters& p, const CylinderShape& shape, Operation& op, RoughingPasses passes)
{
    const double shoulderZ = shape.ShoulderZ;

    const double floorX = p.CylinderX + p.FinishDOC;
    const RoughingPlan plan =
        passes == RoughingPasses::Even
            ? PlanEvenRoughing("Cylinder cycle", p.StartpointX, floorX, p.RoughingDOC,
                               NonFiniteQuotient::StopsGeneration)
            : PlanRoughing("Cylinder cycle", p.StartpointX, floorX, p.RoughingDOC, NonFiniteQuotient::StopsGeneration);

    const double frontZ = p.StartpointZ + p.ClearanceZ;
    const auto roughingPass = [&](long long passNumber, double x) {
        op.AddPassComment(PassCycle::Cylinder, passNumber);
        op.AddMove(Motion::Rapid, x, frontZ);
        op.AddMove(Motion::Feed, x, shoulderZ + p.FinishDOC);
        op.AddMove(Motion::Rapid, x + p.ClearanceX, shoulderZ + p.FinishDOC + p.ClearanceZ);
        op.AddMove(Motion::Rapid, x + p.ClearanceX, frontZ);
    };
    ForEachPass(plan, roughingPass);

    op.AddCommentLine("(Cylinder Finishing Cut)");
    op.AddMove(Motion::Rapid, p.CylinderX, frontZ);
    op.AddMove(Motion::Feed, p.CylinderX, shoulderZ);
    op.AddMove(Motion::Feed, p.StartpointX + p.ClearanceX, shoulderZ);
    op.AddMove(Motion::Rapid, p.StartpointX, shoulderZ + p.ClearanceZ);
}

} // namespace tapergcode
