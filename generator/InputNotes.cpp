#include "generator/InputNotes.h"

#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/CutParameters.h"
#include "generator/NumberFormat.h"
#include "generator/NumericInputs.h"
#include "text/LenientStrToFloat.h"

#include <cmath>

namespace tapergcode {

namespace {

std::string Number(double value)
{
    return FormatNumber(value, NumberPattern::Feed);
}

} // namespace

std::vector<InputNote> ReadInputNotes(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    std::vector<InputNote> notes;
    const auto value = [&](const InputEntry& input) {
        return LenientStrToFloat(inputs.*input.Text, input.NumberDefault, inputs.DecimalSeparator);
    };
    for (const InputEntry& input : InputTable) {
        if (input.Kind != InputKind::Number) {
            continue;
        }
        const std::string& text = inputs.*input.Text;
        const LenientNumber reading = ReadLenientNumber(text, input.NumberDefault, inputs.DecimalSeparator);
        // "0.0" with a decimal comma is read as its default, 0: just what it shows.
        const auto sameWith = [&](const char* separator) {
            const LenientNumber other = ReadLenientNumber(text, input.NumberDefault, separator);
            return other.How == LenientReading::Clean && other.Value == reading.Value;
        };
        if (!text.empty() && (sameWith(".") || sameWith(","))) {
            // read as it shows
        } else if (reading.How == LenientReading::Dropped) {
            notes.push_back({input.Caption, "'" + text + "' is read as " + Number(reading.Value)});
        } else if (reading.How == LenientReading::Default) {
            notes.push_back({input.Caption, (text.empty() ? std::string("empty") : "'" + text + "' is not a number") +
                                                ": " + Number(reading.Value) + " is used"});
        }
        if (input.SizeOnly && reading.Value < 0) {
            notes.push_back({input.Caption, Number(reading.Value) + " is used as " + Number(-reading.Value)});
        }
    }

    const InputEntry& feed = InputOf(&ProgramInputs::Feedrate);
    const double feedRate = value(feed);
    if (!(feedRate > 0)) {
        notes.push_back(
            {feed.Caption, "a feed rate of " + Number(feedRate) + ": the control refuses the program's feed moves"});
    }

    // A depth of cut deeper than everything there is to cut.
    if (inputs.TaperSize >= 0 && inputs.TaperSize < tapers.Count()) {
        const ProgramModes modes = ReadProgramModes(inputs);
        const double unit = modes.Millimetres ? 1.0 : MillimetresPerInch;
        const double smallRadius = tapers.At(inputs.TaperSize).SmallDiameter / 2 / unit;
        const double barRadius = value(InputOf(&ProgramInputs::StartpointX)) / (modes.DiameterMode ? 2.0 : 1.0);
        const double whole = barRadius - smallRadius;
        for (const InputEntry* depth : {&InputOf(&ProgramInputs::RoughingDOC), &InputOf(&ProgramInputs::FinishDOC)}) {
            const double size = std::fabs(value(*depth));
            if (whole > 0 && size > whole) {
                notes.push_back({depth->Caption, Number(size) +
                                                     " is more than the whole cut from the bar to the "
                                                     "taper's small end (" +
                                                     Number(whole) + " on the radius)"});
            }
        }
    }
    return notes;
}

} // namespace tapergcode
