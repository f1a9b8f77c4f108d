#pragma once

#include "generator/CutParameters.h"

#include <optional>
#include <string>
#include <vector>

namespace tapergcode {

// The inputs after a switch of the program's unit or X mode, with every
// number meaning what it meant before: a 30 mm bar stays 30 mm across in
// inches (1.1811) and in radius mode (15). Lengths and the feed follow the
// unit, a surface speed goes between m/min and ft/min, the X inputs (the
// bar, the way-point, the cylinder, the clearances in X, the end's X, the
// wall clearance) follow the X mode; speeds in rpm, seconds and the depths
// of cut stay (a depth of cut is both the facing's Z step and the X step).
// A text that is no plain number (empty, read otherwise, with its own unit)
// is left as typed and named in Kept.
struct ModeSwitchResult {
    ProgramInputs Inputs;
    std::vector<std::string> Kept; // the captions of the texts left as typed
    int Converted = 0;             // how many texts were converted
};

ModeSwitchResult SwitchModes(const ProgramInputs& inputs, ProgramModes from, ProgramModes to);

struct NumberInput;

// One input's text so switched: the same text where the switch does not
// touch what it measures, none where it is no plain number.
std::optional<std::string> SwitchedText(const NumberInput& input, const std::string& text, const ProgramInputs& inputs,
                                        ProgramModes from, ProgramModes to);

} // namespace tapergcode
