#include "generator/InputNotes.h"

#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/CutParameters.h"
#include "generator/NumberFormat.h"
#include "generator/NumberInputs.h"
#include "text/WholeNumber.h"

#include <cmath>
#include <regex>

namespace tapergcode {

namespace {

std::string Number(double value)
{
    return FormatNumber(value, NumberPattern::Feed);
}

} // namespace

BlockIncrementReading ReadBlockIncrement(const ProgramInputs& inputs)
{
    const std::string& text = inputs.LineNumberIncrement;
    const std::optional<int> value = ReadWholeNumber(text);
    BlockIncrementReading reading;
    if (value && *value >= 1) {
        reading.Step = *value;
    } else if (inputs.NumberLines) {
        reading.Note =
            "'" + text + "' is not a whole number of 1 or more: " + std::to_string(reading.Step) + " is used";
    }
    return reading;
}

std::vector<InputNote> ReadInputNotes(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    std::vector<NumberReading> numbers;
    for (const NumberInput& input : NumberInputTable) {
        numbers.push_back(ReadNumberInput(inputs, input));
    }
    return ReadInputNotes(inputs, tapers, numbers, ReadBlockIncrement(inputs));
}

std::vector<InputNote> ReadInputNotes(const ProgramInputs& inputs, const TaperCatalogue& tapers,
                                      const std::vector<NumberReading>& numbers,
                                      const BlockIncrementReading& blockIncrement)
{
    std::vector<InputNote> notes;
    const auto value = [&](NumberField field) { return numbers.at(static_cast<std::size_t>(field)).Value; };
    // Block numbers step by a whole number of 1 or more; anything else
    // steps them by 1.
    if (blockIncrement.Note) {
        notes.push_back({InputOf(&ProgramInputs::LineNumberIncrement).Caption, *blockIncrement.Note});
    }
    for (std::size_t i = 0; i < std::size(NumberInputTable); ++i) {
        const NumberInput& input = NumberInputTable[i];
        if (!NumberInputUsed(inputs, input)) {
            continue;
        }
        for (const std::string& note : numbers.at(i).Notes) {
            notes.push_back({input.Caption, note});
        }
    }

    // A depth of cut deeper than everything there is to cut: on a shank from
    // the bar down to the taper's small end, in a socket from the pilot hole
    // out to the socket's mouth.
    if (inputs.TaperSize >= 0 && inputs.TaperSize < tapers.Count()) {
        const ProgramModes modes = ReadProgramModes(inputs);
        const double unit = modes.Millimetres ? 1.0 : MillimetresPerInch;
        const taper& entry = tapers.At(inputs.TaperSize);
        const bool socket = inputs.Job.Internal();
        const double whole = socket ? (entry.LargeDiameter / unit - value(NumberField::PilotDiameter)) / 2
                                    : value(NumberField::StartpointX) / (modes.DiameterMode ? 2.0 : 1.0) -
                                          entry.SmallDiameter / 2 / unit;
        const std::string what = socket ? "the whole cut from the pilot hole to the socket's mouth"
                                        : "the whole cut from the bar to the taper's small end";
        const std::string unitName = modes.Millimetres ? " mm" : " in";
        for (const NumberField depth : {NumberField::RoughingDOC, NumberField::FinishDOC}) {
            const double size = std::fabs(value(depth));
            if (whole > 0 && size > whole) {
                notes.push_back({NumberInputOf(depth).Caption, Number(size) + unitName + " is more than " + what +
                                                                   " (" + Number(whole) + unitName +
                                                                   " on the radius)"});
            }
        }
    }
    // A frame word typed again in the header or footer: the program would
    // say it twice (a second tool call, a second M30 before the cut).
    if (inputs.Frame.Enabled) {
        static const std::regex frameWord(R"((^|[^A-Z])(T[0-9]+|M0*[345]|M0*[89]|M0*30|M0*2|G0*4|G9[67])([^0-9]|$))",
                                          std::regex::icase);
        std::string found;
        for (const auto* lines : {&inputs.HeaderLines, &inputs.FooterLines}) {
            for (const std::string& line : *lines) {
                if (std::regex_search(line.substr(0, line.find('(')), frameWord)) {
                    found += (found.empty() ? "" : ", ") + line;
                }
            }
        }
        if (!found.empty()) {
            notes.push_back({InputOf(&ProgramInputs::HeaderLines).Caption,
                             "the program frame and the header or footer both hold: " + found +
                                 ". Remove them from one of the two"});
        }
    }
    return notes;
}

} // namespace tapergcode
