#pragma once

#include "generator/ProgramInputs.h"
#include "settings/ToolpathSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tapergcode {

// Reads the inputs from the text of Data.ini, [Machine] included. Keys and
// section names match regardless of case; other sections are ignored. A
// missing key gives its default; a present key with an empty value is empty text. Flags and
// indices must be whole numbers (optional sign, decimal digits), else the
// default applies. A value enclosed in one pair of double quotes reads
// without them, which is how blanks at either end are kept.
ProgramInputs ReadSettingsText(std::string_view iniText);

// Reads a controller's name as Data.ini and the command line write it,
// "LinuxCNC" or "Fanuc", in any letter case.
std::optional<Controller> ControllerFromName(std::string_view name);

// Rewrites the text of Data.ini: the section is removed and written anew in
// the table's order (dropping keys it does not know), and so are [Machine]
// and the window's sections when given; every other section, key and
// comment is kept as it was.
std::string WriteSettingsText(std::string_view existingIniText, const ProgramInputs& inputs,
                              const std::optional<ToolpathSettings>& toolpath = std::nullopt,
                              const std::optional<WindowPlacement>& placement = std::nullopt);

struct SettingsLoadResult {
    ProgramInputs Inputs;
    ToolpathSettings Toolpath;
    std::optional<WindowPlacement> Placement;
    std::optional<std::string> Error; // the file exists but cannot be read
};

// A missing file gives every default (a first start).
[[nodiscard]] SettingsLoadResult LoadSettingsFile(const std::filesystem::path& path);

} // namespace tapergcode
