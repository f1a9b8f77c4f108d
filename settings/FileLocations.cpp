#include "settings/FileLocations.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include <unistd.h>

namespace tapergcode {

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// A shipped file: beside the programs, else where a package puts it.
fs::path ShippedFile(const fs::path& programFolder, const char* name)
{
    const fs::path beside = programFolder / name;
    const fs::path shared = programFolder / ".." / "share" / ToolFolderName / name;
    return !Exists(beside) && Exists(shared) ? shared.lexically_normal() : beside;
}

} // namespace

FileLocations LocateFiles(const fs::path& programFolder, const fs::path& userConfigFolder)
{
    FileLocations files;
    files.Catalogue = ShippedFile(programFolder, "Tapers.csv");
    files.Help = ShippedFile(programFolder, "ExternalTaperInstructions.pdf");
    const bool portable = Exists(programFolder / "Tapers.csv") || Exists(programFolder / "Data.ini");
    const bool writable = ::access(programFolder.c_str(), W_OK) == 0;
    files.Settings = (portable && writable ? programFolder : userConfigFolder) / "Data.ini";
    files.StartingSettings = files.Settings;
    if (!Exists(files.Settings) && Exists(programFolder / "Data.ini")) {
        files.StartingSettings = programFolder / "Data.ini";
    }
    return files;
}

fs::path UserConfigFolder(const char* xdgConfigHome, const char* home, const char* passwordHome)
{
    const auto absolute = [](const char* path) { return path != nullptr && *path == '/'; };
    if (absolute(xdgConfigHome)) {
        return fs::path(xdgConfigHome) / ToolFolderName;
    }
    const char* base = absolute(home) ? home : (absolute(passwordHome) ? passwordHome : ".");
    return fs::path(base) / ".config" / ToolFolderName;
}

fs::path ThisUsersConfigFolder()
{
    const passwd* entry = getpwuid(getuid());
    return UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), entry ? entry->pw_dir : nullptr);
}

} // namespace tapergcode
