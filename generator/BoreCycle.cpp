#include "generator/BoreCycle.h"

#include "generator/GenerationError.h"
#include "generator/MachiningPlan.h"
#include "generator/NumberFormat.h"
#include "generator/NumberInputs.h"
#include "generator/RoughingPlan.h"
#include "generator/TaperCycle.h"

#include <algorithm>
#include <cmath>

namespace tapergcode {

namespace {

std::string Number(double value)
{
    return FormatNumber(value, NumberPattern::Coordinate);
}

} // namespace

BoreParameters ReadBoreParameters(const ProgramInputs& inputs, const CutParameters& p, bool diameterMode)
{
    const auto number = [&](NumberField field) {
        const double value = NumberInputValue(inputs, field);
        return std::isfinite(value) ? value : 0.0;
    };
    const double xScale = diameterMode ? 1 : 0.5;
    // Every size the messages give carries the job's unit.
    const std::string unit = ReadProgramModes(inputs).Millimetres ? " mm" : " in";
    const auto size = [&](double value) { return Number(value) + unit; };
    BoreParameters bore;
    const double pilotDiameter = number(NumberField::PilotDiameter);
    bore.PilotX = pilotDiameter * xScale;
    bore.BarDiameter = number(NumberField::BoringBarDiameter);
    bore.Reach = number(NumberField::BoringBarReach);
    bore.WallClearanceX = number(NumberField::WallClearance);
    const double smallDiameter = p.SmallDiameter / xScale;

    if (!(pilotDiameter > 0)) {
        throw GenerationError("A socket is bored from a pilot hole: type the drilled hole's diameter, above 0.",
                              PilotHoleInput);
    }
    if (!(bore.PilotX < p.SmallDiameter)) {
        throw GenerationError("The pilot hole (" + size(pilotDiameter) +
                                  " across) is not smaller than the socket's small end (" + size(smallDiameter) +
                                  " across): there is nothing to bore at the bottom, or the drill has taken metal "
                                  "the socket needs. Drill smaller.",
                              PilotHoleInput);
    }
    if (!(bore.WallClearanceX > 0)) {
        throw GenerationError("The tool backs off the wall by the wall clearance before it leaves the bore: "
                              "type a clearance above 0.",
                              WallClearanceInput);
    }
    // Backed off a pass at the pilot hole's wall, the bar's far side must
    // stand as far off the wall across the hole.
    const double clearanceOnDiameter = bore.WallClearanceX / xScale;
    if (!(bore.BarDiameter > 0) || bore.BarDiameter + clearanceOnDiameter > pilotDiameter) {
        throw GenerationError("The boring bar (" + size(bore.BarDiameter) +
                                  " across) with the wall clearance on either side does not fit in the pilot hole (" +
                                  size(pilotDiameter) + " across): choose a thinner bar or drill larger.",
                              BoringBarInput);
    }
    if (!(bore.Reach >= p.Length)) {
        throw GenerationError("The boring bar reaches " + size(bore.Reach) + " below the face; the socket is " +
                                  size(p.Length) + " deep. Choose a longer bar.",
                              BarReachInput);
    }
    return bore;
}

void PlanBoreComments(const BoreParameters& bore, Operation& op)
{
    using enum NumberPattern;
    op.AddCommentLine("(Socket bored from a pilot hole X" + FormatNumber(bore.PilotX, Coordinate) +
                      ", the bar faced beforehand)");
    op.AddCommentLine("(Boring bar diameter " + FormatNumber(bore.BarDiameter, Coordinate) + " reach " +
                      FormatNumber(bore.Reach, Coordinate) + "  Wall clearance X" +
                      FormatNumber(bore.WallClearanceX, Clearance) + ")");
}

void KeepTheBottomStepCompensable(CuttingTool& tool, const CutParameters& p, const BoreParameters& bore,
                                  const ProgramModes& modes, std::vector<std::string>& warnings)
{
    if (tool.Compensation != NoseCompensation::ByControl || !(tool.NoseRadius > 0)) {
        return;
    }
    const double stepX = Plus(p.SmallDiameter, tool.GaugeOffsetX) - (bore.PilotX - bore.WallClearanceX);
    if (stepX >= LeastCompensatedMoveX(tool.NoseRadius, modes.DiameterMode)) {
        return;
    }
    const double step = modes.DiameterMode ? stepX / 2 : stepX; // on the radius, as the warning says
    tool.Compensation = NoseCompensation::InPath;
    const std::string unit = modes.Millimetres ? " mm" : " in";
    warnings.push_back("The step at the socket's bottom, from its small end to where the tool backs off the pilot "
                       "hole's wall, is " +
                       Number(step) + unit +
                       " on the radius, less than twice the nose radius: the control's "
                       "compensation could not turn the corner there and would stop the program. The finishing "
                       "cut is compensated in the path instead.");
}

NoseAllowance PlanBoreNoseAllowance(double radius, int tip, NoseCompensation compensation, bool diameterMode,
                                    double slope)
{
    const int own = ToolOptions::IsTipOrientation(tip) ? tip : 2;
    NoseAllowance nose = PlanNoseAllowance(radius, MirroredTip(own), compensation, diameterMode, slope);
    nose.ShiftX = -nose.ShiftX;
    nose.Tip = own;
    return nose;
}

void PlanBoreCycle(const CutParameters& p, const BoreParameters& bore, const ProgramModes& modes, Operation& op,
                   std::vector<std::string>& warnings, const BoreCut& cut)
{
    // The socket's wall runs from its large end at the face (L) down to its
    // small end (S) at its depth; its X falls by `slope` for each unit
    // along Z into the bar.
    const TaperPassSteps steps = PlanTaperPassSteps(p, modes, warnings);
    const double slope = steps.Slope;
    const double faceZ = p.StartpointZ;
    const double bottomZ = faceZ - p.Length;
    const double frontZ = faceZ + p.ClearanceZ;

    const bool even = cut.Passes == RoughingPasses::Even;
    double firstPassX = bore.PilotX + steps.RoughStep;
    const double ceilingX = p.LargeDiameter - (even ? p.FinishDOC : steps.FinishStep);
    if (ceilingX < firstPassX) {
        firstPassX = ceilingX;
    }
    // Counted outward as the shared plan counts inward: on negated X. Even
    // passes start a step off the pilot hole's wall at the face.
    const RoughingPlan plan =
        even ? PlanEvenRoughing("Bore cycle", -bore.PilotX, -ceilingX, p.RoughingDOC, NonFiniteQuotient::CountsZero)
             : PlanRoughing("Bore cycle", -firstPassX, -ceilingX, steps.RoughStep, NonFiniteQuotient::CountsZero);

    // With a nose radius every cut along the wall runs the drop further
    // out, and enters its line a little toward the chuck, where the nose
    // touches the line's first point.
    const NoseAllowance& nose = cut.Nose;
    const double entryZ = Plus(faceZ, nose.TaperEntryZ);
    const double entryX = nose.TaperEntryZ == 0 ? nose.TaperDropX : slope * nose.TaperEntryZ + nose.TaperDropX;
    const auto roughingPass = [&](long long passNumber, double negatedX) {
        const double x = -negatedX;
        op.AddPassComment(PassCycle::Bore, passNumber);
        op.AddMove(Motion::Rapid, Plus(x, entryX), frontZ);
        op.AddMove(Motion::Feed, Plus(x, entryX), entryZ);
        // Down the wall's line until it meets the pilot hole, or stands the
        // finishing allowance off the bottom.
        double endZ = faceZ - CheckedDivide(x - bore.PilotX, slope, TaperInput);
        double endX = bore.PilotX;
        if (!(endZ > bottomZ + p.FinishDOC)) {
            endZ = bottomZ + p.FinishDOC;
            endX = x - slope * (p.Length - p.FinishDOC);
        }
        endX = Plus(endX, nose.TaperDropX);
        op.AddMove(Motion::Feed, endX, endZ);
        op.AddOneAxisMove(Axis::X, endX - bore.WallClearanceX);
        op.AddOneAxisMove(Axis::Z, frontZ);
    };
    if (cut.Roughing) {
        ForEachPass(plan, roughingPass);
    }

    using enum NumberPattern;
    op.AddCommentLine("(Bore Finishing Cut)");
    // A gauge fit moves the whole wall outward: the socket deeper, its angle kept.
    const double largeX = Plus(p.LargeDiameter, cut.GaugeOffsetX);
    const double smallX = Plus(p.SmallDiameter, cut.GaugeOffsetX);
    const double centreX = bore.PilotX - bore.WallClearanceX;
    if (nose.ByControl) {
        // The wall itself, the control keeping the nose inside it (G41):
        // compensation starts on a straight move in the air in front of
        // the face, longer than the radius, along the wall's own line (no
        // corner at the mouth), and ends on the way out.
        const double lead = std::max(p.ClearanceZ, 2 * nose.Radius);
        const double leadInZ = frontZ + lead;
        op.AddMove(Motion::Rapid, largeX + slope * (leadInZ - faceZ), leadInZ, FineCoordinate);
        op.AddNoseCompensation(NoseSide::Left, nose.Radius, nose.Tip);
        op.AddPartLineMove(Motion::Feed, largeX, faceZ, FineCoordinate);
        op.AddPartLineMove(Motion::Feed, smallX, bottomZ, FineCoordinate);
        op.AddPartLineMove(Motion::Feed, centreX, bottomZ, FineCoordinate);
        op.AddNoseCompensation(NoseSide::Off, nose.Radius, nose.Tip);
        op.AddMove(Motion::Rapid, centreX, frontZ + lead);
        return;
    }
    op.AddMove(Motion::Rapid, Plus(largeX, entryX), frontZ, FineCoordinate);
    op.AddMove(Motion::Feed, Plus(largeX, entryX), entryZ, FineCoordinate);
    op.AddMove(Motion::Feed, Plus(smallX, nose.TaperDropX), bottomZ, FineCoordinate);
    op.AddMove(Motion::Feed, centreX, bottomZ, FineCoordinate);
    op.AddOneAxisMove(Axis::Z, frontZ);
}

} // namespace tapergcode
