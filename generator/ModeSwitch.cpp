#include "generator/ModeSwitch.h"

#include "catalogue/Units.h"
#include "generator/NumberFormat.h"
#include "generator/NumberInputs.h"
#include "text/TypedNumber.h"

namespace tapergcode {

namespace {

// Feet per metre: a surface speed in m/min read as ft/min.
constexpr double FeetPerMetre = 1000.0 / (12 * MillimetresPerInch);

// A converted value as the operator would type it: five decimals at most
// (0.00001 in, 0.01 micrometre), no trailing zeros, the region's sign.
std::string TypedText(double value, const std::string& separator)
{
    std::string text = FormatNumber(value, NumberPattern::FineCoordinate);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        } else {
            text.replace(point, 1, separator);
        }
    }
    return text == "-0" ? "0" : text;
}

double Factor(const NumberInput& input, const ProgramInputs& inputs, ProgramModes from, ProgramModes to)
{
    const double unit = (from.Millimetres ? 1.0 : MillimetresPerInch) / (to.Millimetres ? 1.0 : MillimetresPerInch);
    switch (input.Meaning) {
    case NumberMeaning::Length: {
        const double xMode = input.XMode ? (to.DiameterMode ? 2.0 : 1.0) / (from.DiameterMode ? 2.0 : 1.0) : 1.0;
        return unit * xMode;
    }
    case NumberMeaning::Feed:
        return unit;
    case NumberMeaning::SpindleSpeed:
        if (inputs.Frame.SurfaceSpeed && from.Millimetres != to.Millimetres) {
            return to.Millimetres ? 1 / FeetPerMetre : FeetPerMetre;
        }
        return 1;
    case NumberMeaning::Rpm:
    case NumberMeaning::Seconds:
        break;
    }
    return 1;
}

} // namespace

std::optional<std::string> SwitchedText(const NumberInput& input, const std::string& text, const ProgramInputs& inputs,
                                        ProgramModes from, ProgramModes to)
{
    const double factor = Factor(input, inputs, from, to);
    if (factor == 1) {
        return text;
    }
    const TypedNumber typed = ReadTypedNumber(text, input.Default, inputs.DecimalSeparator);
    if (text.empty() || typed.Number.How != LenientReading::Clean || typed.Unit != WrittenUnit::None) {
        return std::nullopt;
    }
    // Nothing to convert in a 0: "0.0" stays as typed.
    return typed.Number.Value == 0 ? text : TypedText(typed.Number.Value * factor, inputs.DecimalSeparator);
}

ModeSwitchResult SwitchModes(const ProgramInputs& inputs, ProgramModes from, ProgramModes to)
{
    ModeSwitchResult result{inputs, {}, 0};
    for (const NumberInput& input : NumberInputTable) {
        std::string& text = input.Text(result.Inputs);
        const std::optional<std::string> switched = SwitchedText(input, text, inputs, from, to);
        if (!switched) {
            if (!text.empty()) {
                result.Kept.emplace_back(input.Caption);
            }
        } else if (*switched != text) {
            text = *switched;
            ++result.Converted;
        }
    }
    return result;
}

} // namespace tapergcode
