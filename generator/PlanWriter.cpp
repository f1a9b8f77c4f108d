#include "generator/PlanWriter.h"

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
    }
}

} // namespace

std::vector<std::string> WritePlan(const MachiningPlan& plan, const ProgramInputs& inputs)
{
    ProgramLineWriter writer(inputs.NumberLines, inputs.HideComments, inputs.LineNumberIncrement, inputs.Machine);
    if (plan.TaperName) {
        writer.AddProgramStart(inputs.Machine.ProgramNumber, *plan.TaperName);
    }
    for (const Operation& operation : plan.Operations) {
        for (const PlanStep& step : operation.Steps) {
            WriteStep(operation, step, plan.Modes, writer);
        }
    }
    if (!plan.Error) {
        writer.AddProgramEnd();
    }
    return writer.TakeLines();
}

} // namespace tapergcode
