#pragma once

#include "settings/IniEdit.h"

#include <QString>

#include <optional>
#include <vector>

namespace tapergcode {

// Data.ini on disk, for the window. Saving writes over the file as it is now
// only the keys whose values differ from `before` (the values as the window
// last read or wrote them), so another window's changes to other keys stay,
// and keeps every other byte; the whole new file goes to a temporary file in
// the same folder and replaces the old one in one step, so a failure (no
// write access, a full disk) leaves the old file whole.
// Returns the message to show when the file cannot be written:
// "Unable to write to <full path>" and the system's reason.
[[nodiscard]] std::optional<QString> SaveSettingsFile(const QString& path, const std::vector<IniValue>& before,
                                                      const std::vector<IniValue>& now);

// Why no settings file can be kept at `path` (its folder is a file, or one
// that cannot be made or written), or nothing when one can. Makes the folder
// when it is missing, as the first save would.
[[nodiscard]] std::optional<QString> SettingsPlaceProblem(const QString& path);

} // namespace tapergcode
