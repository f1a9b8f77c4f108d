#pragma once

#include <filesystem>
#include <string_view>

namespace tapergcode {

// Where the programs find their files. The catalogue and the guide are read
// beside the programs (a portable folder, the build folder), else from
// ../share/taper-gcode/ beside them (an installed package). Data.ini is kept
// beside the programs when they run from a portable folder (one that holds
// Tapers.csv or Data.ini) that can be written to; otherwise in the user's
// configuration folder, created on the first save.
struct FileLocations {
    std::filesystem::path Catalogue;
    std::filesystem::path Help;
    std::filesystem::path Settings;
    // The settings to read while Settings does not exist yet: a portable
    // folder's own Data.ini when that folder cannot be written; else Settings.
    std::filesystem::path StartingSettings;
};

FileLocations LocateFiles(const std::filesystem::path& programFolder, const std::filesystem::path& userConfigFolder);

// The user's configuration folder for this tool, by the XDG rules:
// $XDG_CONFIG_HOME/taper-gcode when that is an absolute path (a relative one
// is ignored), else <home>/.config/taper-gcode, home being $HOME when that
// is an absolute path, else the home the password database gives. Empty or
// missing values count as unset; with no home at all, the current folder.
std::filesystem::path UserConfigFolder(const char* xdgConfigHome, const char* home, const char* passwordHome);

// The same for this process's user and environment: the one rule the window
// and the headless command share.
std::filesystem::path ThisUsersConfigFolder();

inline constexpr std::string_view ToolFolderName = "taper-gcode";

} // namespace tapergcode
