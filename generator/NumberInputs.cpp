#include "generator/NumberInputs.h"

#include "catalogue/Units.h"
#include "generator/CutParameters.h"
#include "generator/GenerationError.h"
#include "generator/NumberFormat.h"
#include "text/TypedNumber.h"

#include <cmath>

namespace tapergcode {

namespace {

std::string Number(double value)
{
    return FormatNumber(value, NumberPattern::Feed);
}

const char* UnitName(bool millimetres)
{
    return millimetres ? "mm" : "in";
}

// What the input takes instead of a unit, for the error's words.
const char* WhatItTakes(NumberMeaning meaning)
{
    switch (meaning) {
    case NumberMeaning::SpindleSpeed:
        return "a spindle speed is in rpm, or in m/min (ft/min in inches) under constant surface speed: type the "
               "number alone";
    case NumberMeaning::Rpm:
        return "the limit is in rpm: type the number alone";
    case NumberMeaning::Seconds:
        return "the dwell is in seconds: type the number alone";
    case NumberMeaning::Length:
        return "a length takes mm or in, not a feed's unit";
    case NumberMeaning::Feed:
        break;
    }
    return "";
}

} // namespace

bool NumberInputUsed(const ProgramInputs& inputs, const NumberInput& input)
{
    switch (input.Group) {
    case NumberGroup::Frame:
        return inputs.Frame.Enabled;
    case NumberGroup::Socket:
        return inputs.Job.Internal();
    case NumberGroup::Form:
    case NumberGroup::Tool:
        break;
    }
    return true;
}

NumberReading ReadNumberInput(const ProgramInputs& inputs, const NumberInput& input, std::optional<double> fallback)
{
    const std::string& text = input.TextIn(inputs);
    const double fallbackValue = fallback.value_or(input.Default);
    const TypedNumber typed = ReadTypedNumber(text, fallbackValue, inputs.DecimalSeparator);
    NumberReading reading{typed.Number.Value, {}, {}};
    const std::string quoted = "'" + text + "'";

    if (typed.Unit != WrittenUnit::None) {
        const bool lengthUnit = input.Meaning == NumberMeaning::Length || input.Meaning == NumberMeaning::Feed;
        if (!lengthUnit || (input.Meaning == NumberMeaning::Length && typed.Per != WrittenPer::None)) {
            reading.Error = std::string(input.Caption) + ": " + quoted + ": " + WhatItTakes(input.Meaning);
            return reading;
        }
        const ProgramModes modes = ReadProgramModes(inputs);
        if (input.Meaning == NumberMeaning::Feed && typed.Per != WrittenPer::None &&
            (typed.Per == WrittenPer::Minute) != modes.FeedPerMinute) {
            reading.Error = std::string(input.Caption) + ": " + quoted + " is a feed per " +
                            (typed.Per == WrittenPer::Minute ? "minute" : "turn") + ", and Feed Rate Mode is per " +
                            (modes.FeedPerMinute ? "minute" : "turn") +
                            ": type the feed in the mode's unit, or change the mode";
            return reading;
        }
        const bool typedMillimetres = typed.Unit == WrittenUnit::Millimetres;
        if (typedMillimetres != modes.Millimetres) {
            reading.Value = typedMillimetres ? reading.Value / MillimetresPerInch : reading.Value * MillimetresPerInch;
            reading.Notes.push_back(quoted + " is converted to " + Number(reading.Value) + " " +
                                    UnitName(modes.Millimetres));
        }
    } else if (typed.Number.How == LenientReading::Dropped) {
        reading.Notes.push_back(quoted + " is read as " + Number(reading.Value));
    } else if (typed.Number.How == LenientReading::Default && input.EmptyIsChosen) {
        if (!text.empty()) {
            // Its empty value is no number either (the end where a turret may index).
            reading.Notes.push_back(quoted + " is not a number: read as if empty");
        }
    } else if (typed.Number.How == LenientReading::Default) {
        reading.Notes.push_back((text.empty() ? std::string("empty") : quoted + " is not a number") + ": " +
                                Number(reading.Value) + " is used");
    }
    if (input.SizeOnly && reading.Value < 0) {
        reading.Notes.push_back(Number(reading.Value) + " is used as " + Number(-reading.Value));
    }
    return reading;
}

ProgramInputs WithDecimalSeparator(ProgramInputs inputs, const std::string& separator)
{
    for (const NumberInput& input : NumberInputTable) {
        std::string& text = input.Text(inputs);
        const TypedNumber typed = ReadTypedNumber(text, input.Default, inputs.DecimalSeparator);
        const std::size_t sign = text.find_first_of(",.");
        const bool plain = typed.Number.How == LenientReading::Clean && typed.Unit == WrittenUnit::None;
        if (plain && sign != std::string::npos && text.find_first_of(",.", sign + 1) == std::string::npos) {
            text.replace(sign, 1, separator);
        }
    }
    inputs.DecimalSeparator = separator;
    return inputs;
}

double NumberInputValue(const ProgramInputs& inputs, NumberField field, std::optional<double> fallback)
{
    const NumberInput& input = NumberInputOf(field);
    const NumberReading reading = ReadNumberInput(inputs, input, fallback);
    if (reading.Error) {
        throw GenerationError(*reading.Error, input.Caption);
    }
    return reading.Value;
}

} // namespace tapergcode
