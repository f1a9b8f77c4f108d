#pragma once

#include "generator/ProgramInputs.h"
#include "settings/ToolpathSettings.h"

#include <QString>

#include <optional>

namespace tapergcode {

// Data.ini on disk, for the window. Saving rewrites the inputs' section and
// the toolpath view's, and keeps every other one; the whole new file goes to a temporary file in
// the same folder and replaces the old one in one step, so a failure (no
// write access, a full disk) leaves the old file whole.
// Returns the message to show when the file cannot be written:
// "Unable to write to <full path>" and the system's reason.
[[nodiscard]] std::optional<QString> SaveSettingsFile(const QString& path, const ProgramInputs& inputs,
                                                      const ToolpathSettings& toolpath = {},
                                                      const std::optional<WindowPlacement>& placement = std::nullopt);

} // namespace tapergcode
