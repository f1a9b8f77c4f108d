#pragma once

// The INI conventions every section of Data.ini shares.

#include "generator/ProgramInputs.h"
#include "settings/ToolpathSettings.h"

#include "text/WholeNumber.h"

#include <SimpleIni.h>

#include <optional>
#include <string>
#include <string_view>

namespace tapergcode {

// UTF-8, one value per key (a repeated key: the last one counts), no
// multi-line values, written as key=value; quoted values keep their blanks.
void ConfigureIni(CSimpleIniA& ini, std::string_view text);

// The value as it must be stored to read back exactly.
std::string StoredForm(const std::string& value);

// Writes the toolpath view's section anew into a loaded file. Each section
// must be written within one load and save: a second load would strip the
// quotes the first save put around padded values.
ToolpathSettings ReadToolpathSettings(const CSimpleIniA& ini);
void PutToolpathSettings(CSimpleIniA& ini, const ToolpathSettings& settings);
// Empty when the file has no placement, or one too small to be a window.
std::optional<WindowPlacement> ReadWindowPlacement(const CSimpleIniA& ini);
void PutWindowPlacement(CSimpleIniA& ini, const WindowPlacement& placement);

// The [Machine] section: a missing or unreadable value keeps the default
// (LinuxCNC; rapids as the controller moves them; program number 1000).
void ReadMachineSection(const CSimpleIniA& ini, MachineOptions& machine);
void PutMachineSection(CSimpleIniA& ini, const MachineOptions& machine);

} // namespace tapergcode
