#include "generator/Job.h"

#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/ControlText.h"
#include "generator/ControllerDialect.h"
#include "generator/CuttingToolPlan.h"
#include "generator/InputTable.h"
#include "generator/NumberFormat.h"
#include "generator/SetupFigures.h"

#include <cmath>

namespace tapergcode {

namespace {

// A socket job bores what the entry holds: a shank's figures are said,
// with how deep the shank would then sink; a socket's figures turned as a
// shank likewise.
void WarnOfTheEntrysKind(const TaperCatalogue& tapers, int index, bool internal, bool millimetres,
                         std::vector<std::string>& warnings)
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
                       " deeper than its gauge line. Choose " + tapers.At(*mate).Name + " for the standard's socket.";
        } else {
            warning += " (the catalogue has no " + entry.Name + SocketSuffix + ").";
        }
        warnings.push_back(std::move(warning));
    } else if (!internal && IsSocketEntry(entry)) {
        warnings.push_back(
            entry.Name +
            " holds a socket's figures: turned as a shank its large end is the "
            "socket's mouth" +
            (mate ? ". Choose " + tapers.At(*mate).Name + " for the standard's shank." : std::string(".")));
    }
}

// Text the control would not take as text is written as blanks: said
// once, with the control's rule.
void WarnOfSpecialCharacters(const Job& job, const ControllerDialect& dialect, std::vector<std::string>& warnings)
{
    std::size_t count = job.TaperName ? CountSpecialCharacters(*job.TaperName, dialect) : 0;
    for (const std::vector<std::string>* lines : {&job.HeaderLines, &job.FooterLines}) {
        for (const std::string& line : *lines) {
            count += CountSpecialCharacters(line, dialect);
        }
    }
    if (count > 0) {
        warnings.push_back(std::to_string(count) + (count == 1 ? " character" : " characters") +
                           " of the taper's name, the header or the footer written as blanks: " + dialect.TextRule);
    }
}

template <class Value, class Read> Staged<Value> ReadStaged(Read read)
{
    try {
        return Staged<Value>(read());
    } catch (const GenerationError& error) {
        return Staged<Value>(error);
    }
}

// Everything past what is always read, in the order a program needs it;
// throws at the first input that stops the program before its first move.
void ReadCuttingJob(const ProgramInputs& inputs, const TaperCatalogue& tapers, Job& job)
{
    if (inputs.TaperSize < 0 || inputs.TaperSize >= tapers.Count()) {
        // The one error a generation can stop with, whatever stopped it.
        try {
            (void)tapers.At(inputs.TaperSize);
        } catch (const TaperIndexError& error) {
            throw GenerationError(error.what(), TaperInput);
        }
    }
    const bool internal = job.Internal();
    job.TaperIndex = inputs.TaperSize;
    const taper& entry = tapers.At(job.TaperIndex);
    job.TaperName = entry.Name;
    job.Gauge = GaugeLineOf(tapers, job.TaperIndex);
    job.SetupFigures = SetupFiguresText(inputs, tapers);
    WarnOfTheEntrysKind(tapers, job.TaperIndex, internal, job.Modes.Millimetres, job.Warnings);
    job.Cut = ReadCutParameters(inputs, tapers);
    const ControllerDialect& dialect = DialectOf(inputs.Machine.Dialect);
    if (!job.Modes.FeedPerMinute && *dialect.FeedPerRevolutionWord == '\0') {
        throw GenerationError(std::string(dialect.Name) +
                                  " has no feed per revolution (G95): choose Units Per Minute and a feed in "
                                  "the program's unit per minute.",
                              InputOf(&ProgramInputs::FeedRateMode).Caption);
    }
    job.HeaderLines = inputs.HeaderLines;
    job.FooterLines = inputs.FooterLines;
    WarnOfSpecialCharacters(job, dialect, job.Warnings);
    job.Faced = inputs.Faced || internal;
    job.Cylinder = inputs.Cylinder && !internal;
    job.Waypoint = inputs.Waypoint;
    if (internal) {
        job.Bore = ReadBoreParameters(inputs, job.Cut, job.Modes.DiameterMode);
    }
    job.Tool = ReadCuttingTool(inputs, job.Cut, job.Warnings);
    if (job.Bore) {
        KeepTheBottomStepCompensable(job.Tool, job.Cut, *job.Bore, job.Modes, job.Warnings);
    }
    job.FinishingOnly = inputs.Tool.FinishingOnly;
    job.Roughing = inputs.Roughing;
    job.Frame = ReadStaged<FrameValues>([&] { return ReadProgramFrame(inputs, job.Cut); });
    job.Measured = ReadStaged<std::optional<MeasuredPart>>([&] { return ReadMeasuredPart(inputs); });
}

} // namespace

Job ReadJob(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    Job job;
    job.Machine = inputs.Machine;
    const BlockIncrementReading blockIncrement = ReadBlockIncrement(inputs);
    job.Layout = {inputs.NumberLines, inputs.HideComments, blockIncrement.Step, blockIncrement.Note};
    job.Modes = ReadProgramModes(inputs);
    job.Kind = inputs.Job.Kind;
    job.Numbers.reserve(std::size(NumberInputTable));
    for (const NumberInput& input : NumberInputTable) {
        job.Numbers.push_back(ReadNumberInput(inputs, input));
    }
    job.Notes = ReadInputNotes(inputs, tapers, job.Numbers, blockIncrement);
    try {
        ReadCuttingJob(inputs, tapers, job);
    } catch (const GenerationError& error) {
        job.Error = error;
    }
    return job;
}

} // namespace tapergcode
