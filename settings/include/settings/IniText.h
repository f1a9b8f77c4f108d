#pragma once

// The INI conventions every section of Data.ini shares.

#include "generator/ProgramInputs.h"
#include "settings/IniEdit.h"
#include "settings/ToolpathSettings.h"

#include "text/WholeNumber.h"

#include <SimpleIni.h>

#include <optional>
#include <string>
#include <string_view>

namespace tapergcode {

// UTF-8, one value per key (a repeated key: the last one counts), no
// multi-line values, written as key=value; quoted values keep their blanks.
// A NUL byte (the usual shape of a file damaged in a crash) ends a line, not
// the file: what follows it is read.
void ConfigureIni(CSimpleIniA& ini, std::string_view text);

// The value as it must be stored to read back exactly.
std::string StoredForm(const std::string& value);

// The toolpath view's section, and the values it is written as.
ToolpathSettings ReadToolpathSettings(const CSimpleIniA& ini);
void AddToolpathValues(std::vector<IniValue>& values, const ToolpathSettings& settings);
// Empty when the file has no placement, or one too small to be a window.
std::optional<WindowPlacement> ReadWindowPlacement(const CSimpleIniA& ini);
void AddPlacementValues(std::vector<IniValue>& values, const WindowPlacement& placement);

// The [Machine] section: a missing or unreadable value keeps the default
// (LinuxCNC; rapids as the controller moves them; program number 1000).
void ReadMachineSection(const CSimpleIniA& ini, MachineOptions& machine);
void AddMachineValues(std::vector<IniValue>& values, const MachineOptions& machine);

// The [RecentJobs] section (settings/RecentJobs.h), newest first.
std::vector<std::string> ReadRecentJobs(const CSimpleIniA& ini);

} // namespace tapergcode
