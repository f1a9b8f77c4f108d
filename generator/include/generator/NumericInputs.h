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
    const char* Caption; // the input's name as the window shows it
    // The generation uses the value's size only: a negative one counts as positive.
    bool SizeOnly = false;
};

inline constexpr NumericInput NumericInputs[] = {
    {&ProgramInputs::WaypointX, 0, "Way Point X"},
    {&ProgramInputs::WaypointZ, 0, "Way Point Z"},
    {&ProgramInputs::StartpointX, 0, "Start Point X"},
    {&ProgramInputs::StartpointZ, 0, "Start Point Z"},
    {&ProgramInputs::ClearanceX, 1, "Clearance X", true},
    {&ProgramInputs::ClearanceZ, 1, "Clearance Z", true},
    {&ProgramInputs::FaceZ, 0, "Face Z"},
    {&ProgramInputs::CylinderX, 0, "Cylinder X", true},
    {&ProgramInputs::CylinderZ, 0, "Cylinder Z", true},
    {&ProgramInputs::Feedrate, 1, "Feedrate"},
    {&ProgramInputs::RoughingDOC, 0.5, "Roughing Depth Of Cut", true},
    {&ProgramInputs::FinishDOC, 0.05, "Finish Depth of Cut", true},
};

// The inputs with the decimal point of every number text replaced by the
// regional separator: a first start shows its default values the way the
// operator types numbers, so they read as they show ("-1,0" with a decimal
// comma, where "-1.0" would be no number).
ProgramInputs WithDecimalSeparator(ProgramInputs inputs, const std::string& separator);

constexpr const NumericInput& NumericInputOf(std::string ProgramInputs::*text)
{
    for (const NumericInput& input : NumericInputs) {
        if (input.Text == text) {
            return input;
        }
    }
    return NumericInputs[0]; // not reached: every numeric input is in the table
}

constexpr double NumericDefault(std::string ProgramInputs::*text)
{
    return NumericInputOf(text).Default;
}

} // namespace tapergcode
