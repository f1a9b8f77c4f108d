#include "settings/FileLocations.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// A portable folder that cannot be written keeps the settings per user, and
// its own Data.ini is where they start from until the user's file exists.
// As root (who may write anything) the check runs as "nobody".
TEST(FileLocationsTest, AReadOnlyPortableFoldersSettingsAreTheStartingPoint)
{
    // The unprivileged user must reach both folders: they go in /tmp, which
    // every user may enter, not in TMPDIR, which may be a private folder.
    ScratchFolder portable("/tmp");
    ScratchFolder user("/tmp");
    portable.Write("Data.ini", "[Quillbrook]\nStartpointX=42\n");
    for (const ScratchFolder* folder : {&portable, &user}) {
        fs::permissions(folder->Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(99);
        }
        const FileLocations files = LocateFiles(portable.Path(), user.Path());
        _exit(files.Settings == user.Path() / "Data.ini" && files.StartingSettings == portable.Path() / "Data.ini" ? 0
                                                                                                                   : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Once the user's own file exists, it is the one read.
    user.Write("Data.ini", "[Quillbrook]\n");
    const FileLocations files = LocateFiles(portable.Path(), user.Path());
    EXPECT_EQ(files.StartingSettings, files.Settings);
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
