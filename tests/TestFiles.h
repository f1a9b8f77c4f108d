#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tapergcode {

// A scratch folder per test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() : ScratchFolder(std::filesystem::temp_directory_path()) {}
    // In a folder of one's own choosing: "/tmp" for a test that another user
    // must reach, whatever the mode of the folder TMPDIR names.
    explicit ScratchFolder(const std::filesystem::path& base)
    {
        std::string pattern = (base / "taper-test-XXXXXX").string();
        Path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(Path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return Path_; }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) const
    {
        const auto path = Path_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    std::filesystem::path Path_;
};

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace tapergcode
