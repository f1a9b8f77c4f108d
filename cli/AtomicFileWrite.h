#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Writes a whole file so that readers see either the old file or the new
// one, never a half-written one: the text goes to a temporary file in the
// same folder, is flushed to disk, and replaces the target in one rename.
// Returns the system's reason on failure; the target is then untouched.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);
