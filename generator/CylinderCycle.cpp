#include "generator/CylinderCycle.h"

#include "generator/FinishedShape.h"
#include "generator/ProgramLineWriter.h"
#include "generator/RoughingPlan.h"

namespace tapergcode {

CylinderShape WriteCylinderCycle(const CutParameters& p, ProgramLineWriter& writer)
{
    const CylinderShape shape = ShapeCylinder(p);
    const double shoulderZ = shape.ShoulderZ;

    const double floorX = p.CylinderX + p.FinishDOC;
    const RoughingPlan plan =
        PlanRoughing("Cylinder cycle", p.StartpointX, floorX, p.RoughingDOC, NonFiniteQuotient::StopsGeneration);

    const double frontZ = p.StartpointZ + p.ClearanceZ;
    const auto roughingPass = [&](long long passNumber, double x) {
        writer.AddCommentLine("(Cylinder Roughing Loop " + FormatInteger(passNumber) + " )");
        writer.AddMove("G00", x, frontZ);
        writer.AddMove("G01", x, shoulderZ + p.FinishDOC);
        writer.AddMove("G00", x + p.ClearanceX, shoulderZ + p.FinishDOC + p.ClearanceZ);
        writer.AddMove("G00", x + p.ClearanceX, frontZ);
    };
    ForEachPass(plan, roughingPass);

    writer.AddCommentLine("(Cylinder Finishing Cut)");
    writer.AddMove("G00", p.CylinderX, frontZ);
    writer.AddMove("G01", p.CylinderX, shoulderZ);
    writer.AddMove("G01", p.StartpointX + p.ClearanceX, shoulderZ);
    writer.AddMove("G00", p.StartpointX, shoulderZ + p.ClearanceZ);

    return shape;
}

} // namespace tapergcode
