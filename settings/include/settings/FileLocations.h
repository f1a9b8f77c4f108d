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
};

FileLocations LocateFiles(const std::filesystem::path& programFolder, const std::filesystem::path& userConfigFolder);

// The user's configuration folder for this tool without Qt:
// $XDG_CONFIG_HOME/taper-gcode, else $HOME/.config/taper-gcode (empty
// variables count as unset).
std::filesystem::path UserConfigFolder(const char* xdgConfigHome, const char* home);

inline constexpr std::string_view ToolFolderName = "taper-gcode";

} // namespace tapergcode
