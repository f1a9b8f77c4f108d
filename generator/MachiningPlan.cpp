#include "generator/MachiningPlan.h"

#include "catalogue/SocketPairs.h"
#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/AngleCorrection.h"
#include "generator/BoreCycle.h"
#include "generator/ControlText.h"
#include "generator/ControllerDialect.h"
#include "generator/CuttingToolPlan.h"
#include "generator/CylinderCycle.h"
#include "generator/FacingCycle.h"
#include "generator/GenerateGCode.h"
#include "generator/GenerationError.h"
#include "generator/NoseGeometry.h"
#include "generator/Preamble.h"
#include "generator/ProgramFrame.h"
#include "generator/TaperCycle.h"

#include <cmath>

namespace tapergcode {

PlanStep& Operation::Add(PlanStep::Kind kind)
{
    if (Streamed && Steps.size() >= StreamedBatch) {
        Streamed(*this);
        Steps.clear();
        Texts.clear();
    }
    PlanStep& step = Steps.emplace_back();
    step.What = kind;
    return step;
}

const char* PassCycleName(PassCycle cycle)
{
    switch (cycle) {
    case PassCycle::Face:
        return "Face";
    case PassCycle::Cylinder:
        return "Cylinder";
    case PassCycle::Taper:
        return "Taper";
    case PassCycle::Bore:
        return "Bore";
    }
    return "";
}

void Operation::AddCodeLine(std::string text)
{
    AddText(PlanStep::Kind::Code, std::move(text));
}

void Operation::AddCommentLine(std::string text)
{
    AddText(PlanStep::Kind::Comment, std::move(text));
}

void Operation::AddText(PlanStep::Kind kind, std::string text)
{
    // The step first: adding it may hand on a full batch and forget its
    // texts, and the index must count from what is left.
    PlanStep& step = Add(kind);
    step.Index = static_cast<unsigned>(Texts.size());
    Texts.push_back(std::move(text));
}

const std::string& Operation::TextOf(const PlanStep& step) const
{
    // Checked: a step that pointed past its texts would write whatever
    // memory lies there into a program a machine is sent.
    return Texts.at(step.Index);
}

void Operation::AddPassComment(PassCycle cycle, long long number)
{
    PlanStep& step = Add(PlanStep::Kind::PassComment);
    step.Cycle = cycle;
    // Pass numbers run from 1 to MaxRoughingPasses + 2 or, for a bar thinner
    // than a cylinder, below 1: whole numbers a double holds exactly.
    step.X = static_cast<double>(number);
}

void Operation::AddMove(Motion motion, double x, double z, NumberPattern pattern)
{
    // Added only when there is something to add: -0 + 0 is +0, and a
    // program written for a sharp tool stays what it always was.
    if (ShiftX != 0) {
        x += ShiftX;
    }
    if (ShiftZ != 0) {
        z += ShiftZ;
    }
    AddPartLineMove(motion, x, z, pattern);
}

void Operation::AddPartLineMove(Motion motion, double x, double z, NumberPattern pattern)
{
    PlanStep& step = Add(PlanStep::Kind::Move);
    step.Move = motion;
    step.Pattern = pattern;
    step.X = x;
    step.Z = z;
}

void Operation::AddNoseCompensation(NoseSide side, double radius, int tip)
{
    PlanStep& step = Add(PlanStep::Kind::NoseCompensation);
    step.Index = static_cast<unsigned>(side);
    step.X = radius;
    step.Z = tip;
}

void Operation::AddFrameWord(FrameWord word, double x, double z)
{
    PlanStep& step = Add(PlanStep::Kind::Frame);
    step.Index = static_cast<unsigned>(word);
    step.X = x;
    step.Z = z;
}

void Operation::AddOneAxisMove(Axis axis, double value)
{
    const double shift = axis == Axis::X ? ShiftX : ShiftZ;
    PlanStep& step = Add(PlanStep::Kind::AxisMove);
    step.Index = static_cast<unsigned>(axis);
    step.X = shift != 0 ? value + shift : value;
}

void Operation::AddFeedWord(double feed)
{
    Add(PlanStep::Kind::FeedWord).X = feed;
}

void Operation::AddModalLines()
{
    Add(PlanStep::Kind::Modal);
}

namespace {

using PlanStream = std::function<void(const MachiningPlan& plan, const Operation& batch)>;

class Planner {
public:
    Planner(MachiningPlan& plan, PlanDetail detail, const PlanStream& stream = {})
        : Plan_(plan), Whole_(detail == PlanDetail::Whole), Stream_(stream)
    {
        if (Stream_) {
            Current_.Streamed = [this](const Operation& batch) { Stream_(Plan_, batch); };
        }
    }

    // An operation to fill; with only the shape wanted, none.
    Operation* Add(OperationKind kind)
    {
        if (!Whole_) {
            return nullptr;
        }
        Operation* op = &Current_;
        if (Stream_) {
            Finish();
            Current_.Kind = kind;
        } else {
            Plan_.Operations.push_back({kind, {}, {}, {}});
            op = &Plan_.Operations.back();
        }
        // The cycles plan the nose's corner; the way-point is the
        // operator's own.
        const bool planned = kind == OperationKind::Approach || kind == OperationKind::Facing ||
                             kind == OperationKind::Cylinder || kind == OperationKind::Taper ||
                             kind == OperationKind::Bore || kind == OperationKind::FrameEnd;
        op->ShiftX = planned ? Nose_.ShiftX : 0;
        op->ShiftZ = planned ? Nose_.ShiftZ : 0;
        return op;
    }

    // Hands on what is left of the operation being streamed.
    void Finish()
    {
        if (Stream_ && !Current_.Steps.empty()) {
            Stream_(Plan_, Current_);
            Current_.Steps.clear();
            Current_.Texts.clear();
        }
    }

    void Run(const ProgramInputs& asGiven, const TaperCatalogue& tapers)
    {
        // A socket is bored in a bar faced beforehand, with no cylinder:
        // a boring bar's body would run into the end it faced.
        const bool internal = asGiven.Job.Internal();
        std::optional<ProgramInputs> forSocket; // a shank's generation copies nothing
        if (internal) {
            forSocket.emplace(asGiven);
            forSocket->Faced = true;
            forSocket->Cylinder = false;
        }
        const ProgramInputs& inputs = forSocket ? *forSocket : asGiven;
        if (inputs.TaperSize < 0 || inputs.TaperSize >= tapers.Count()) {
            // The one error a generation can stop with, whatever stopped it.
            try {
                (void)tapers.At(inputs.TaperSize);
            } catch (const TaperIndexError& error) {
                throw GenerationError(error.what(), TaperInput);
            }
        }
        Plan_.TaperName = tapers.At(inputs.TaperSize).Name;
        WarnOfTheEntrysKind(tapers, inputs.TaperSize, internal, ReadProgramModes(inputs).Millimetres);
        CutParameters p = ReadCutParameters(inputs, tapers);
        const ProgramModes modes = ReadProgramModes(inputs);
        Plan_.Modes = modes;
        const ControllerDialect& dialect = DialectOf(inputs.Machine.Dialect);
        if (!modes.FeedPerMinute && *dialect.FeedPerRevolutionWord == '\0') {
            throw GenerationError(std::string(dialect.Name) +
                                      " has no feed per revolution (G95): choose Units Per Minute and a feed in "
                                      "the program's unit per minute.",
                                  InputOf(&ProgramInputs::FeedRateMode).Caption);
        }
        WarnOfSpecialCharacters(inputs, dialect);
        const std::optional<BoreParameters> bore =
            internal ? std::optional(ReadBoreParameters(inputs, p, modes.DiameterMode)) : std::nullopt;
        Plan_.Tool = ReadCuttingTool(inputs, p, Plan_.Warnings);
        if (bore) {
            KeepTheBottomStepCompensable(Plan_.Tool, p, *bore, modes, Plan_.Warnings);
        }
        const double slope = p.Length != 0 ? (p.LargeDiameter - p.SmallDiameter) / p.Length : 0;
        Nose_ = internal ? PlanBoreNoseAllowance(Plan_.Tool.NoseRadius, Plan_.Tool.TipOrientation,
                                                 Plan_.Tool.Compensation, modes.DiameterMode, slope)
                         : PlanNoseAllowance(Plan_.Tool.NoseRadius, Plan_.Tool.TipOrientation, Plan_.Tool.Compensation,
                                             modes.DiameterMode, slope);
        const bool roughing = !inputs.Tool.FinishingOnly;
        if (p.LargeDiameter > p.StartpointX) {
            if (Operation* op = Add(OperationKind::BarWarning)) {
                // A code line on purpose: the operator must see it even with comments hidden.
                op->AddCodeLine("(WARNING. BAR DIAMETER TOO SMALL FOR TAPER SELECTED)");
            }
            Plan_.Warnings.push_back(BarTooThinWarning());
        }
        if (Operation* op = Add(OperationKind::Information)) {
            PlanInformationComments(p, inputs, *op);
            PlanToolComments(Plan_.Tool, inputs.Tool, internal, *op);
            if (bore) {
                PlanBoreComments(*bore, *op);
            }
        }
        if (Operation* op = Add(OperationKind::Header)) {
            PlanTextBlock("Header", inputs.HeaderLines, *op);
        }
        if (Operation* op = Add(OperationKind::Modes)) {
            op->AddModalLines();
        }
        const FrameValues frame = ReadProgramFrame(inputs, p);
        if (frame.Enabled) {
            if (Operation* op = Add(OperationKind::FrameStart)) {
                PlanFrameStart(frame, p, modes.Millimetres, modes.DiameterMode, *op);
            }
        }
        if (inputs.Waypoint) {
            if (Operation* op = Add(OperationKind::Waypoint)) {
                PlanWaypointMove(p, *op);
            }
        }
        if (Operation* op = Add(OperationKind::Approach)) {
            PlanApproachAndFeed(p, *op);
        }
        if (frame.Enabled && frame.SurfaceSpeed) {
            if (Operation* op = Add(OperationKind::SurfaceSpeed)) {
                PlanSurfaceSpeed(frame, *op);
            }
        }

        // The one sequence of the part: the bar, the faced end, the cylinder
        // and what is left for the taper. The cycles cut it, and the check
        // takes the part from it.
        FinishedShape shape;
        shape.Modes = modes;
        shape.BarX = p.StartpointX;
        shape.BarEndZ = p.StartpointZ;
        if (!inputs.Faced) {
            if (Operation* op = roughing ? Add(OperationKind::Facing) : nullptr) {
                PlanFacingCycle(p, *op, Nose_.FaceOvertravelX, inputs.Roughing);
            }
            p.StartpointZ = FacedEndZ(p);
        }
        shape.FrontZ = p.StartpointZ;
        if (inputs.Cylinder) {
            const CylinderShape cylinder = ShapeCylinder(p);
            if (Operation* op = roughing ? Add(OperationKind::Cylinder) : nullptr) {
                PlanCylinderCycle(p, cylinder, *op, inputs.Roughing);
            }
            shape.HasCylinder = true;
            shape.CylinderX = p.CylinderX;
            ApplyCylinder(cylinder, p);
        }
        shape.GaugeOffsetX = Plan_.Tool.GaugeOffsetX;
        shape.FinishingOnly = !roughing;
        shape.TaperSmallX = p.SmallDiameter + shape.GaugeOffsetX;
        shape.TaperLargeX = p.LargeDiameter + shape.GaugeOffsetX;
        if (bore) {
            // The socket's small end lies at its depth, its large end at the face.
            shape.Internal = true;
            shape.PilotX = bore->PilotX;
            shape.BoringBarDiameter = bore->BarDiameter;
            shape.TaperSmallZ = TaperLargeEndZ(p);
            shape.TaperLargeZ = p.StartpointZ;
        } else {
            shape.TaperSmallZ = p.StartpointZ;
            shape.TaperLargeZ = TaperLargeEndZ(p);
        }
        MarkGaugeLine(tapers, inputs.TaperSize, shape);
        // A measured part's rate error, cancelled: the whole cycle turns
        // about the gauge line (the large end where the catalogue pairs the
        // entry with nothing), roughing and finishing alike, and the part
        // the check holds it to with it.
        const double fullLength = tapers.At(inputs.TaperSize).Length / (modes.Millimetres ? 1.0 : MillimetresPerInch);
        // The gauge line as the catalogue places it on the drawn taper (a
        // stand-off moves the cut, not the line it turns about).
        double pivotZ = shape.TaperLargeZ;
        if (const std::optional<GaugeLine> gauge = GaugeLineOf(tapers, inputs.TaperSize)) {
            const double from = gauge->FromLargeEnd / (modes.Millimetres ? 1.0 : MillimetresPerInch);
            pivotZ += bore ? -from : from;
        }
        if (const std::optional<AngleCorrection> correction =
                ReadAngleCorrection(inputs, p, fullLength, pivotZ, bore.has_value())) {
            p.SmallDiameter += correction->SmallEndShiftX;
            p.LargeDiameter += correction->LargeEndShiftX;
            shape.TaperSmallX += correction->SmallEndShiftX;
            shape.TaperLargeX += correction->LargeEndShiftX;
            Plan_.AngleCorrected = AngleCorrectionText(*correction, modes.DiameterMode);
            if (Operation* op = Add(OperationKind::Information)) {
                op->AddCommentLine("(" + *Plan_.AngleCorrected + ")");
            }
        }
        Plan_.Part = shape;

        if (bore) {
            if (Operation* op = Add(OperationKind::Bore)) {
                PlanBoreCycle(p, *bore, modes, *op, Plan_.Warnings,
                              {Nose_, Plan_.Tool.GaugeOffsetX, roughing, inputs.Roughing});
            }
        } else if (Operation* op = Add(OperationKind::Taper)) {
            PlanTaperCycle(p, modes, *op, Plan_.Warnings, {Nose_, Plan_.Tool.GaugeOffsetX, roughing, inputs.Roughing});
        }
        if (frame.Enabled) {
            if (Operation* op = Add(OperationKind::FrameEnd)) {
                PlanFrameEnd(frame, *op);
            }
        }
        if (Operation* op = Add(OperationKind::Footer)) {
            PlanTextBlock("Footer", inputs.FooterLines, *op);
        }
        if (frame.Enabled) {
            if (Operation* op = Add(OperationKind::ProgramEnd)) {
                PlanProgramEnd(*op);
            }
        }
    }

private:
    // A socket job bores what the entry holds: a shank's figures are said,
    // with how deep the shank would then sink; a socket's figures turned as
    // a shank likewise.
    void WarnOfTheEntrysKind(const TaperCatalogue& tapers, int index, bool internal, bool millimetres)
    {
        const taper& entry = tapers.At(index);
        const std::optional<int> mate = MateOf(tapers, index);
        const std::string unit = millimetres ? " mm" : " in";
        if (internal && !IsSocketEntry(entry)) {
            std::string warning = entry.Name + " holds a shank's figures: the socket is bored to them";
            if (const std::optional<GaugeLine> gauge = GaugeLineOf(tapers, index); gauge && mate) {
                const double sink = gauge->FromLargeEnd / (millimetres ? 1.0 : MillimetresPerInch);
                warning += ", and a shank to the standard would sink about " +
                           FormatNumber(std::round(sink * 100) / 100, NumberPattern::Clearance) + unit +
                           " deeper than its gauge line. Choose " + tapers.At(*mate).Name +
                           " for the standard's socket.";
            } else {
                warning += " (the catalogue has no " + entry.Name + SocketSuffix + ").";
            }
            Plan_.Warnings.push_back(std::move(warning));
        } else if (!internal && IsSocketEntry(entry)) {
            Plan_.Warnings.push_back(
                entry.Name +
                " holds a socket's figures: turned as a shank its large end is the "
                "socket's mouth" +
                (mate ? ". Choose " + tapers.At(*mate).Name + " for the standard's shank." : std::string(".")));
        }
    }

    // The gauge line on the finished taper: where its diameter is the
    // socket's mouth (the catalogue's pair), found on the part's own line,
    // so a cylinder or a gauge fit moves it as they move the part.
    static void MarkGaugeLine(const TaperCatalogue& tapers, int index, FinishedShape& shape)
    {
        const std::optional<GaugeLine> gauge = GaugeLineOf(tapers, index);
        if (!gauge) {
            return;
        }
        const double unit = shape.Modes.Millimetres ? 1.0 : MillimetresPerInch;
        const double x = gauge->Diameter / unit * (shape.Modes.DiameterMode ? 1.0 : 0.5);
        const double run = shape.TaperSmallZ - shape.TaperLargeZ; // positive for a shank, negative for a socket
        const double rise = shape.TaperLargeX - shape.TaperSmallX;
        if (!(rise > 0) || run == 0) {
            return;
        }
        const double z = shape.TaperSmallZ - (x - shape.TaperSmallX) / rise * run;
        if (z < std::min(shape.TaperSmallZ, shape.TaperLargeZ) || z > std::max(shape.TaperSmallZ, shape.TaperLargeZ)) {
            return;
        }
        shape.GaugeLineZ = z;
        shape.GaugeLineX = x;
    }

    // Text the control would not take as text is written as blanks: said
    // once, with the control's rule.
    void WarnOfSpecialCharacters(const ProgramInputs& inputs, const ControllerDialect& dialect)
    {
        std::size_t count = Plan_.TaperName ? CountSpecialCharacters(*Plan_.TaperName, dialect) : 0;
        for (const std::vector<std::string>* lines : {&inputs.HeaderLines, &inputs.FooterLines}) {
            for (const std::string& line : *lines) {
                count += CountSpecialCharacters(line, dialect);
            }
        }
        if (count > 0) {
            Plan_.Warnings.push_back(
                std::to_string(count) + (count == 1 ? " character" : " characters") +
                " of the taper's name, the header or the footer written as blanks: " + dialect.TextRule);
        }
    }

    MachiningPlan& Plan_;
    bool Whole_;
    PlanStream Stream_;
    NoseAllowance Nose_;
    Operation Current_{OperationKind::BarWarning, {}, {}, {}}; // the one streamed operation
};

void Plan(Planner& planner, MachiningPlan& plan, const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    try {
        planner.Run(inputs, tapers);
    } catch (const GenerationError& error) {
        plan.Error = error.what();
        if (error.Input) {
            plan.ErrorInput = error.Input;
        }
    }
    planner.Finish(); // the steps before an error are the program's too
}

} // namespace

MachiningPlan PlanMachining(const ProgramInputs& inputs, const TaperCatalogue& tapers, PlanDetail detail)
{
    MachiningPlan plan;
    Planner planner(plan, detail);
    Plan(planner, plan, inputs, tapers);
    return plan;
}

MachiningPlan PlanMachining(const ProgramInputs& inputs, const TaperCatalogue& tapers, const PlanStream& stream)
{
    MachiningPlan plan;
    Planner planner(plan, PlanDetail::Whole, stream);
    Plan(planner, plan, inputs, tapers);
    return plan;
}

} // namespace tapergcode
