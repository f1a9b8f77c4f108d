#include "settings/FileLocations.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace tapergcode {

namespace {

namespace fs = std::filesystem;

TEST(FileLocationsTest, PortableFolderKeepsEverythingBesideThePrograms)
{
    ScratchFolder folder;
    folder.Write("Tapers.csv", "MT 3,mm,84,19.86019,24.07615\n");
    const FileLocations files = LocateFiles(folder.Path(), "/nowhere/config/taper-gcode");
    EXPECT_EQ(files.Catalogue, folder.Path() / "Tapers.csv");
    EXPECT_EQ(files.Settings, folder.Path() / "Data.ini");
    EXPECT_EQ(files.Help, folder.Path() / "ExternalTaperInstructions.pdf");
}

TEST(FileLocationsTest, InstalledProgramsReadShareAndKeepSettingsPerUser)
{
    ScratchFolder root;
    fs::create_directories(root.Path() / "usr/bin");
    fs::create_directories(root.Path() / "usr/share/taper-gcode");
    root.Write("usr/share/taper-gcode/Tapers.csv", "x,mm,1,1,2\n");
    root.Write("usr/share/taper-gcode/ExternalTaperInstructions.pdf", "%PDF");
    const FileLocations files = LocateFiles(root.Path() / "usr/bin", "/home/op/.config/taper-gcode");
    EXPECT_EQ(files.Catalogue, root.Path() / "usr/share/taper-gcode/Tapers.csv");
    EXPECT_EQ(files.Help, root.Path() / "usr/share/taper-gcode/ExternalTaperInstructions.pdf");
    EXPECT_EQ(files.Settings, fs::path("/home/op/.config/taper-gcode/Data.ini"))
        << "a folder of programs alone is no portable folder, even where it can be written";
}

TEST(FileLocationsTest, UserConfigFolderFollowsXdgThenHome)
{
    EXPECT_EQ(UserConfigFolder("/x/config", "/home/op", "/home/pw"), fs::path("/x/config/taper-gcode"));
    EXPECT_EQ(UserConfigFolder("", "/home/op", "/home/pw"), fs::path("/home/op/.config/taper-gcode"));
    EXPECT_EQ(UserConfigFolder(nullptr, "/home/op", "/home/pw"), fs::path("/home/op/.config/taper-gcode"));
    // The XDG rules ignore a relative XDG_CONFIG_HOME; a HOME that is unset
    // or relative gives way to the home of the password database.
    EXPECT_EQ(UserConfigFolder("relative/config", "/home/op", "/home/pw"), fs::path("/home/op/.config/taper-gcode"));
    EXPECT_EQ(UserConfigFolder(nullptr, nullptr, "/home/pw"), fs::path("/home/pw/.config/taper-gcode"));
    EXPECT_EQ(UserConfigFolder(nullptr, "", "/home/pw"), fs::path("/home/pw/.config/taper-gcode"));
    EXPECT_EQ(UserConfigFolder(nullptr, "op", "/home/pw"), fs::path("/home/pw/.config/taper-gcode"));
    EXPECT_EQ(UserConfigFolder(nullptr, nullptr, nullptr), fs::path("./.config/taper-gcode"));
}

} // namespace

} // namespace tapergcode
