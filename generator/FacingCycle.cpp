#include "generator/FacingCycle.h"

#include "generator/FinishedShape.h"
#include "generator/ProgramLineWriter.h"
#include "generator/RoughingPlan.h"

namespace tapergcode {

double WriteFacingCycle(const CutParameters& p, ProgramLineWriter& writer)
{
    const double floorZ = p.FaceZ + p.FinishDOC;
    const RoughingPlan plan =
        PlanRoughing("Facing cycle", p.StartpointZ, floorZ, p.RoughingDOC, NonFiniteQuotient::StopsGeneration);

    writer.AddCommentLine("(Facing End of work while at max diameter for max stiffness)");
    writer.AddCommentLine("(Facing goes " + FormatNumber(p.FinishDOC, NumberPattern::Coordinate) +
                          " past Lathe CL to cut off centre pip)");

    const double outsideX = p.StartpointX + p.ClearanceX;
    const auto roughingPass = [&](long long passNumber, double z) {
        writer.AddCommentLine("(Face Roughing Loop " + FormatInteger(passNumber) + " )");
        writer.AddMove("G00", outsideX, z);
        writer.AddMove("G01", -p.FinishDOC, z);
        writer.AddMove("G00", p.ClearanceX, z + p.ClearanceZ);
        writer.AddMove("G00", outsideX, z + p.ClearanceZ);
    };
    ForEachPass(plan, roughingPass);

    // The lift off the finished face is fed, not rapid, so the tool does not
    // drag across the new surface.
    writer.AddCommentLine("(Face Finishing Cut)");
    writer.AddMove("G00", outsideX, p.FaceZ);
    writer.AddMove("G01", -p.FinishDOC, p.FaceZ);
    writer.AddMove("G01", p.ClearanceX, p.FaceZ + p.ClearanceZ);
    writer.AddMove("G00", p.StartpointX, p.FaceZ + p.ClearanceZ);

    return FacedEndZ(p);
}

} // namespace tapergcode
