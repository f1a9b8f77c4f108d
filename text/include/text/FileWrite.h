#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tapergcode {

// Writes a whole file so that readers see either the old file or the new
// one, never a half-written one: the text goes to a temporary file in the
// same folder (unnamed while it is written, where the file system allows),
// is flushed to disk, and replaces the target in one rename, after which the
// folder is synced too. A symbolic link is followed to its target, which
// keeps its permissions; a target that is not a regular file (a device, a
// pipe) is refused. Returns the reason on failure; the target is then
// untouched.
[[nodiscard]] std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                                             std::string_view contents);

} // namespace tapergcode
