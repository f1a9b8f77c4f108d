#include "generator/InputNotes.h"

#include "catalogue/TaperCatalogue.h"
#include "catalogue/Units.h"
#include "generator/CutParameters.h"
#include "generator/NumberFormat.h"
#include "generator/NumberInputs.h"

#include <cmath>
#include <regex>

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
    const auto value = [&](NumberField field) { return ReadNumberInput(inputs, NumberInputOf(field)).Value; };
    for (const NumberInput& input : NumberInputTable) {
        if (!NumberInputUsed(inputs, input)) {
            continue;
        }
        for (std::string& note : ReadNumberInput(inputs, input).Notes) {
            notes.push_back({input.Caption, std::move(note)});
        }
    }

    // A depth of cut deeper than everything there is to cut.
    if (inputs.TaperSize >= 0 && inputs.TaperSize < tapers.Count()) {
        const ProgramModes modes = ReadProgramModes(inputs);
        const double unit = modes.Millimetres ? 1.0 : MillimetresPerInch;
        const double smallRadius = tapers.At(inputs.TaperSize).SmallDiameter / 2 / unit;
        const double barRadius = value(NumberField::StartpointX) / (modes.DiameterMode ? 2.0 : 1.0);
        const double whole = barRadius - smallRadius;
        for (const NumberField depth : {NumberField::RoughingDOC, NumberField::FinishDOC}) {
            const double size = std::fabs(value(depth));
            if (whole > 0 && size > whole) {
                notes.push_back({NumberInputOf(depth).Caption, Number(size) +
                                                                   " is more than the whole cut from the bar to the "
                                                                   "taper's small end (" +
                                                                   Number(whole) + " on the radius)"});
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
