#include "generator/PlanWriter.h"

#include "generator/NoseGeometry.h"
#include "generator/ProgramLineWriter.h"

namespace tapergcode {

namespace {

// The modal comment and line: "G90 G21 G7 G94 " and its alternatives, each
// word ending with a blank, or a Fanuc-type control's "G21 G98".
void WriteModalLines(const ProgramModes& modes, ProgramLineWriter& writer)
{
    const ControllerDialect& dialect = writer.Dialect();
    writer.AddCommentLine(dialect.ModalComment);
    const std::string feedMode = modes.FeedPerMinute ? dialect.FeedPerMinuteWord : dialect.FeedPerRevolutionWord;
    if (!dialect.AbsoluteAndXModeWords) {
        writer.AddCodeLine(std::string(modes.Millimetres ? "G21 " : "G20 ") + feedMode);
        return;
    }
    // The line ends in a blank, as it always has: saved programs compare
    // byte for byte.
    std::string line = "G90 ";
    line += modes.Millimetres ? "G21 " : "G20 ";
    line += modes.DiameterMode ? "G7 " : "G8 ";
    line += feedMode + " ";
    writer.AddCodeLine(line);
}

// The control's words that start or end its nose radius compensation.
std::string NoseCompensationWords(const PlanStep& step, const ControllerDialect& dialect)
{
    const auto side = static_cast<NoseSide>(step.Index);
    if (side == NoseSide::Off) {
        return "G40";
    }
    const bool right = side == NoseSide::Right;
    switch (dialect.NoseCompensation) {
    case NoseCompensationWords::DiameterAndTipWords: {
        // The plane with it: LinuxCNC compensates a lathe tool (L) only
        // in G18, which its configuration may not start in.
        std::string words = right ? "G18 G42.1 D" : "G18 G41.1 D";
        AppendNumber(words, 2 * step.X, NumberPattern::Feed);
        words += " L";
        words += FormatInteger(LinuxCncTipNumber(static_cast<int>(step.Z)));
        return words;
    }
    case NoseCompensationWords::OffsetPage:
        return right ? "G42" : "G41";
    case NoseCompensationWords::None:
        break;
    }
    return {};
}

void WriteStep(const Operation& operation, const PlanStep& step, const ProgramModes& modes, ProgramLineWriter& writer)
{
    switch (step.What) {
    case PlanStep::Kind::Code:
        writer.AddCodeLine(operation.Texts[step.Index]);
        return;
    case PlanStep::Kind::Comment:
        writer.AddCommentLine(operation.Texts[step.Index]);
        return;
    case PlanStep::Kind::PassComment: {
        std::string comment = "(";
        comment += PassCycleName(step.Cycle);
        comment += " Roughing Loop ";
        comment += FormatInteger(static_cast<long long>(step.X));
        comment += " )";
        writer.AddCommentLine(comment);
        return;
    }
    case PlanStep::Kind::Move:
        writer.AddMove(step.Move == Motion::Rapid ? "G00" : "G01", step.X, step.Z, step.Pattern);
        return;
    case PlanStep::Kind::FeedWord:
        writer.AddFeedWord(step.X);
        return;
    case PlanStep::Kind::Modal:
        WriteModalLines(modes, writer);
        return;
    case PlanStep::Kind::NoseCompensation:
        writer.PrefixNextMove(NoseCompensationWords(step, writer.Dialect()));
        return;
    }
}

} // namespace

namespace {

// Writes the program's start once, before its first line, then the steps
// of the operations as they come, then its end.
class Writer {
public:
    explicit Writer(const ProgramInputs& inputs, ProgramLineWriter::LineSink sink = {})
        : Inputs_(inputs),
          Lines_(inputs.NumberLines, inputs.HideComments, inputs.LineNumberIncrement, inputs.Machine, std::move(sink))
    {
    }

    void Steps(const MachiningPlan& plan, const Operation& operation)
    {
        Begin(plan);
        for (const PlanStep& step : operation.Steps) {
            WriteStep(operation, step, plan.Modes, Lines_);
        }
    }

    void End(const MachiningPlan& plan)
    {
        Begin(plan);
        if (!plan.Error) {
            Lines_.AddProgramEnd();
        }
    }

    std::vector<std::string> TakeLines() { return Lines_.TakeLines(); }

private:
    void Begin(const MachiningPlan& plan)
    {
        if (!Begun_ && plan.TaperName) {
            Lines_.AddProgramStart(Inputs_.Machine.ProgramNumber, *plan.TaperName);
            Begun_ = true;
        }
    }

    const ProgramInputs& Inputs_;
    ProgramLineWriter Lines_;
    bool Begun_ = false;
};

} // namespace

std::vector<std::string> WritePlan(const MachiningPlan& plan, const ProgramInputs& inputs)
{
    Writer writer(inputs);
    for (const Operation& operation : plan.Operations) {
        writer.Steps(plan, operation);
    }
    writer.End(plan);
    return writer.TakeLines();
}

MachiningPlan WritePlanAsPlanned(const ProgramInputs& inputs, const TaperCatalogue& tapers,
                                 const ProgramLineWriter::LineSink& sink)
{
    Writer writer(inputs, sink);
    MachiningPlan plan = PlanMachining(
        inputs, tapers, [&](const MachiningPlan& planned, const Operation& batch) { writer.Steps(planned, batch); });
    writer.End(plan);
    return plan;
}

} // namespace tapergcode
