#pragma once

#include "generator/ProgramInputs.h"

#include <array>
#include <string>

namespace tapergcode {

// Data.ini keeps every input in one section, one key per control, named after
// the control. The table below is the file's layout: load reads the keys by
// name, save writes them in this order. Defaults (a first start) are those of
// a default ProgramInputs.
inline constexpr const char* SettingsSection = "Quillbrook";

enum class SettingKind {
    Flag,       // "1" checked, "0" unchecked; any whole number other than 0 reads checked
    Text,       // the edit's text, unchanged
    RadioIndex, // an index of a two-item radio group; above 1 reads 1, below 0 reads -1 (none)
    ListIndex,  // the taper list's index, -1 for no selection
};

struct SettingRow {
    const char* Key;
    SettingKind Kind;
    bool ProgramInputs::*Flag = nullptr;
    std::string ProgramInputs::*Text = nullptr;
    int ProgramInputs::*Index = nullptr;
};

namespace settings_rows {
constexpr SettingRow Flag(const char* key, bool ProgramInputs::*member)
{
    return {key, SettingKind::Flag, member};
}
constexpr SettingRow Text(const char* key, std::string ProgramInputs::*member)
{
    return {key, SettingKind::Text, nullptr, member};
}
constexpr SettingRow Index(const char* key, SettingKind kind, int ProgramInputs::*member)
{
    return {key, kind, nullptr, nullptr, member};
}
} // namespace settings_rows

inline constexpr std::array SettingsTable = {
    settings_rows::Flag("NumberLines", &ProgramInputs::NumberLines),
    settings_rows::Text("LineNumberIncrement", &ProgramInputs::LineNumberIncrement),
    settings_rows::Flag("HideComments", &ProgramInputs::HideComments),
    settings_rows::Index("Units", SettingKind::RadioIndex, &ProgramInputs::Units),
    settings_rows::Index("MeasurementMode", SettingKind::RadioIndex, &ProgramInputs::MeasurementMode),
    settings_rows::Index("FeedRateMode", SettingKind::RadioIndex, &ProgramInputs::FeedRateMode),
    settings_rows::Index("TaperSize", SettingKind::ListIndex, &ProgramInputs::TaperSize),
    settings_rows::Flag("Waypoint", &ProgramInputs::Waypoint),
    settings_rows::Text("WaypointX", &ProgramInputs::WaypointX),
    settings_rows::Text("WaypointZ", &ProgramInputs::WaypointZ),
    settings_rows::Text("StartpointX", &ProgramInputs::StartpointX),
    settings_rows::Text("StartpointZ", &ProgramInputs::StartpointZ),
    settings_rows::Text("ClearanceX", &ProgramInputs::ClearanceX),
    settings_rows::Text("ClearanceZ", &ProgramInputs::ClearanceZ),
    settings_rows::Flag("Faced", &ProgramInputs::Faced),
    settings_rows::Text("FaceZ", &ProgramInputs::FaceZ),
    settings_rows::Flag("Cylinder", &ProgramInputs::Cylinder),
    settings_rows::Text("CylinderX", &ProgramInputs::CylinderX),
    settings_rows::Text("CylinderZ", &ProgramInputs::CylinderZ),
    settings_rows::Text("Feedrate", &ProgramInputs::Feedrate),
    settings_rows::Text("RoughingDOC", &ProgramInputs::RoughingDOC),
    settings_rows::Text("FinishDOC", &ProgramInputs::FinishDOC),
};

// The header and footer follow the table: a count key, then one key per
// line, numbered from 0 ("HeaderLine0", ... "HeaderLine10").
struct TextBlockKeys {
    const char* CountKey;
    const char* LineKeyPrefix;
    std::vector<std::string> ProgramInputs::*Lines;
};

inline const std::array<TextBlockKeys, 2> TextBlockTable = {{
    {"NumberofHeaderLines", "HeaderLine", &ProgramInputs::HeaderLines},
    {"NumberofFooterLines", "FooterLine", &ProgramInputs::FooterLines},
}};

// A line key that is missing reads as one blank.
inline constexpr const char* MissingLineText = " ";

// A count beyond this in a damaged file is taken as this many lines: far more
// than any header, and few enough that the window and generator stay quick.
inline constexpr int MaxStoredTextLines = 10000;

} // namespace tapergcode
