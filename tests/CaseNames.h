#pragma once

// Readable, stable names for the cases of parameterised suites, and the
// words a failure prints for them.

#include "generator/ProgramInputs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace tapergcode {

// "flag 2 is checked" -> "Flag2IsChecked"; "--output a" -> "Output_a":
// letters and digits kept, words capitalised, other characters dropped
// (an underscore where they separate two digits or letters of one word).
inline std::string CaseName(std::string_view words)
{
    std::string name;
    bool wordStart = true;
    bool separated = false;
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 128) {
            if (separated && !name.empty() && !wordStart) {
                name += '_';
            }
            name += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = false;
            separated = false;
        } else if (c == ' ') {
            wordStart = true;
        } else {
            separated = true;
        }
    }
    return name.empty() ? "Empty" : name;
}

// For suites whose cases are texts rather than descriptions: the text's
// name and the case's place in the table, which keeps texts that differ only
// in punctuation apart.
inline std::string CaseName(std::string_view words, std::size_t index)
{
    return CaseName(words) + "_" + std::to_string(index);
}

// A name generator for cases with a Description.
struct NameFromDescription {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return CaseName(info.param.Description);
    }
};

// The inputs in words, for a failure that compares two snapshots.
inline void PrintTo(const ProgramInputs& inputs, std::ostream* os)
{
    *os << "{NumberLines=" << inputs.NumberLines << " LineNumberIncrement=\"" << inputs.LineNumberIncrement
        << "\" HideComments=" << inputs.HideComments << " Units=" << inputs.Units
        << " MeasurementMode=" << inputs.MeasurementMode << " FeedRateMode=" << inputs.FeedRateMode
        << " TaperSize=" << inputs.TaperSize << " Waypoint=" << inputs.Waypoint << " WaypointX=\"" << inputs.WaypointX
        << "\" WaypointZ=\"" << inputs.WaypointZ << "\" StartpointX=\"" << inputs.StartpointX << "\" StartpointZ=\""
        << inputs.StartpointZ << "\" ClearanceX=\"" << inputs.ClearanceX << "\" ClearanceZ=\"" << inputs.ClearanceZ
        << "\" Faced=" << inputs.Faced << " FaceZ=\"" << inputs.FaceZ << "\" Cylinder=" << inputs.Cylinder
        << " CylinderX=\"" << inputs.CylinderX << "\" CylinderZ=\"" << inputs.CylinderZ << "\" Feedrate=\""
        << inputs.Feedrate << "\" RoughingDOC=\"" << inputs.RoughingDOC << "\" FinishDOC=\"" << inputs.FinishDOC
        << "\" HeaderLines=" << testing::PrintToString(inputs.HeaderLines)
        << " FooterLines=" << testing::PrintToString(inputs.FooterLines) << " DecimalSeparator=\""
        << inputs.DecimalSeparator
        << "\" Controller=" << (inputs.Machine.Dialect == Controller::Fanuc ? "Fanuc" : "LinuxCNC")
        << " OneAxisRapids=" << (inputs.Machine.OneAxisRapids ? (*inputs.Machine.OneAxisRapids ? "1" : "0") : "default")
        << " ProgramNumber=" << inputs.Machine.ProgramNumber << "}";
}

} // namespace tapergcode
