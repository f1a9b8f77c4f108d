// The [Program] section of Data.ini: the program's frame (tool, spindle,
// coolant, a safe end), off unless asked for.
#include "settings/IniText.h"
#include "text/WholeNumber.h"

#include <strings.h>

namespace tapergcode {

namespace {

constexpr const char* ProgramSection = "Program";

// A flag read as the form's check boxes are stored: 0 or 1.
std::optional<bool> Flag(const char* text)
{
    const auto value = ReadWholeNumber(text);
    if (value && (*value == 0 || *value == 1)) {
        return *value == 1;
    }
    return std::nullopt;
}

bool Named(const char* text, const char* name)
{
    return strcasecmp(text, name) == 0;
}

} // namespace

void ReadProgramSection(const CSimpleIniA& ini, ProgramFrame& frame, SettingsNotes* notes)
{
    const auto note = [&](const char* key, const char* value, const std::string& why) {
        if (notes) {
            notes->push_back(SettingNote(ProgramSection, key, value, why));
        }
    };
    const auto flag = [&](const char* key, bool& member) {
        if (const char* text = ini.GetValue(ProgramSection, key, nullptr)) {
            if (const auto value = Flag(text)) {
                member = *value;
            } else {
                note(key, text, std::string("neither 0 nor 1: ") + (member ? "1" : "0") + " is used");
            }
        }
    };
    const auto number = [&](const char* key, int& member) {
        if (const char* text = ini.GetValue(ProgramSection, key, nullptr)) {
            if (const auto value = ReadWholeNumber(text); value && ProgramFrame::IsToolNumber(*value)) {
                member = *value;
            } else {
                note(key, text, "no number from 1 to 99: " + std::to_string(member) + " is used");
            }
        }
    };
    flag("Frame", frame.Enabled);
    number("Tool", frame.ToolNumber);
    number("Offset", frame.OffsetNumber);
    if (const char* edge = ini.GetValue(ProgramSection, "CuttingEdge", nullptr)) {
        if (const auto value = ReadWholeNumber(edge); value && ProgramFrame::IsCuttingEdge(*value)) {
            frame.CuttingEdge = *value;
        } else {
            note("CuttingEdge", edge, "no cutting edge from 1 to 9: " + std::to_string(frame.CuttingEdge) + " is used");
        }
    }
    if (const char* spindle = ini.GetValue(ProgramSection, "Spindle", nullptr)) {
        if (Named(spindle, "Forward") || Named(spindle, "Reverse")) {
            frame.Reverse = Named(spindle, "Reverse");
        } else {
            note("Spindle", spindle, "neither Forward (M3) nor Reverse (M4): Forward is used");
        }
    }
    if (const char* mode = ini.GetValue(ProgramSection, "SpeedMode", nullptr)) {
        if (Named(mode, "Rpm") || Named(mode, "Surface")) {
            frame.SurfaceSpeed = Named(mode, "Surface");
        } else {
            note("SpeedMode", mode, "neither Rpm nor Surface: Rpm is used");
        }
    }
    flag("Coolant", frame.Coolant);
    if (const char* end = ini.GetValue(ProgramSection, "End", nullptr)) {
        if (Named(end, "Position") || Named(end, "Reference")) {
            frame.End = Named(end, "Reference") ? FrameEnd::ReferenceReturn : FrameEnd::ToolChangePosition;
        } else {
            note("End", end, "neither Position (End X, End Z) nor Reference (the reference return): Position is used");
        }
    }
    // Speed, MaxRpm, Dwell, EndX and EndZ are read by the number table
    // (SettingsStore).
}

void AddProgramValues(std::vector<IniValue>& values, const ProgramFrame& frame)
{
    values.push_back({ProgramSection, "Frame", frame.Enabled ? "1" : "0"});
    values.push_back({ProgramSection, "Tool", std::to_string(frame.ToolNumber)});
    values.push_back({ProgramSection, "Offset", std::to_string(frame.OffsetNumber)});
    values.push_back({ProgramSection, "CuttingEdge", std::to_string(frame.CuttingEdge)});
    values.push_back({ProgramSection, "Spindle", frame.Reverse ? "Reverse" : "Forward"});
    values.push_back({ProgramSection, "SpeedMode", frame.SurfaceSpeed ? "Surface" : "Rpm"});
    values.push_back({ProgramSection, "Speed", frame.Speed});
    values.push_back({ProgramSection, "MaxRpm", frame.MaxRpm});
    values.push_back({ProgramSection, "Coolant", frame.Coolant ? "1" : "0"});
    values.push_back({ProgramSection, "Dwell", frame.Dwell});
    values.push_back({ProgramSection, "EndX", frame.EndX});
    values.push_back({ProgramSection, "EndZ", frame.EndZ});
    values.push_back({ProgramSection, "End", frame.End == FrameEnd::ReferenceReturn ? "Reference" : "Position"});
}

} // namespace tapergcode
