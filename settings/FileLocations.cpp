#include "settings/FileLocations.h"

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
    return files;
}

fs::path UserConfigFolder(const char* xdgConfigHome, const char* home)
{
    if (xdgConfigHome && *xdgConfigHome) {
        return fs::path(xdgConfigHome) / ToolFolderName;
    }
    return fs::path(home && *home ? home : ".") / ".config" / ToolFolderName;
}

} // namespace tapergcode
