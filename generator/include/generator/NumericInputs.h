#pragma once

#include "generator/ProgramInputs.h"

#include <string>

namespace tapergcode {

// The inputs read as numbers, with the value each takes when its text is
// empty or no number. The generator reads them with these defaults, and the
// window says which value a field was read as.
struct NumericInput {
    std::string ProgramInputs::*Text;
    double Default;
};

inline constexpr NumericInput NumericInputs[] = {
    {&ProgramInputs::WaypointX, 0},   {&ProgramInputs::WaypointZ, 0},     {&ProgramInputs::StartpointX, 0},
    {&ProgramInputs::StartpointZ, 0}, {&ProgramInputs::ClearanceX, 1},    {&ProgramInputs::ClearanceZ, 1},
    {&ProgramInputs::FaceZ, 0},       {&ProgramInputs::CylinderX, 0},     {&ProgramInputs::CylinderZ, 0},
    {&ProgramInputs::Feedrate, 1},    {&ProgramInputs::RoughingDOC, 0.5}, {&ProgramInputs::FinishDOC, 0.05},
};

// The inputs with the decimal point of every number text replaced by the
// regional separator: a first start shows its default values the way the
// operator types numbers, so they read as they show ("-1,0" with a decimal
// comma, where "-1.0" would be no number).
ProgramInputs WithDecimalSeparator(ProgramInputs inputs, const std::string& separator);

constexpr double NumericDefault(std::string ProgramInputs::*text)
{
    for (const NumericInput& input : NumericInputs) {
        if (input.Text == text) {
            return input.Default;
        }
    }
    return 0;
}

} // namespace tapergcode
