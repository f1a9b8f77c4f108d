#pragma once

#include <filesystem>
#include <string>

namespace tapergcode {

// Reads a whole file as bytes. A missing file is not a failure of its own:
// the catalogue and the settings both fall back to their defaults then, while
// a file that exists but cannot be read must be reported.
struct FileReadResult {
    enum class Outcome { Read, Missing, Failed };
    Outcome Status = Outcome::Missing;
    std::string Bytes;
    std::string Reason; // the system's reason when Failed
};

[[nodiscard]] FileReadResult ReadWholeFile(const std::filesystem::path& path);

} // namespace tapergcode
