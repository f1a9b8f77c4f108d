#include "text/FileWrite.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tapergcode {

namespace {

namespace fs = std::filesystem;

// How many links a chain may have before it counts as a loop, as the
// kernel's own limit.
constexpr int MostLinks = 40;

// A new file gets the permissions any other new file would get; a replaced
// file keeps its own.
mode_t PermissionsFor(const fs::path& path)
{
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file a path names, through any symbolic links, even to a target that
// does not exist yet: the link stays, its target gets the program.
std::variant<fs::path, std::string> FinalTarget(fs::path path)
{
    for (int links = 0; links < MostLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            return error.message();
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::string(std::strerror(ELOOP));
}

std::optional<std::string> SyncFolder(const fs::path& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return std::strerror(errno);
    }
    const bool synced = fsync(fd) == 0;
    const int error = errno;
    close(fd);
    return synced ? std::nullopt : std::optional<std::string>(std::strerror(error));
}

bool WriteAll(int fd, std::string_view contents)
{
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count = write(fd, contents.data() + written, contents.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// A temporary file in the folder: unnamed where the file system allows
// (O_TMPFILE), so a killed command leaves nothing behind; named, as
// ".<name>.XXXXXX", where it does not. `name` is empty for an unnamed one.
struct Temporary {
    int Fd = -1;
    std::string Name;
};

Temporary OpenTemporary(const fs::path& folder, const fs::path& target, mode_t mode)
{
    Temporary temporary;
    temporary.Fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (temporary.Fd >= 0) {
        return temporary;
    }
    temporary.Name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    temporary.Fd = mkstemp(temporary.Name.data());
    return temporary;
}

} // namespace

std::optional<std::string> WriteFileAtomically(const fs::path& requested, std::string_view contents)
{
    const auto resolved = FinalTarget(requested);
    if (const auto* reason = std::get_if<std::string>(&resolved)) {
        return *reason;
    }
    const fs::path path = std::get<fs::path>(resolved);
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        // Replacing a device or a pipe with a plain file (as root,
        // /dev/null) is never what was meant.
        return std::string("It is not a regular file.");
    }
    if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) {
        // A file the user may not write is not replaced behind its back,
        // though its folder would allow a rename over it.
        return std::strerror(errno);
    }

    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const mode_t mode = PermissionsFor(path);
    Temporary temporary = OpenTemporary(folder, path, mode);
    if (temporary.Fd < 0) {
        return std::strerror(errno);
    }
    const auto fail = [&](int error) -> std::optional<std::string> {
        close(temporary.Fd);
        if (!temporary.Name.empty()) {
            unlink(temporary.Name.c_str());
        }
        return std::strerror(error);
    };
    if (!WriteAll(temporary.Fd, contents) || fchmod(temporary.Fd, mode) != 0 || fsync(temporary.Fd) != 0) {
        return fail(errno);
    }
    if (temporary.Name.empty()) {
        // The unnamed file gets a name only now, whole, just for the rename.
        temporary.Name = (folder / ("." + path.filename().string() + "." + std::to_string(getpid()))).string();
        unlink(temporary.Name.c_str());
        const std::string self = "/proc/self/fd/" + std::to_string(temporary.Fd);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.Name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            const int error = errno;
            close(temporary.Fd);
            return std::strerror(error);
        }
    }
    if (close(temporary.Fd) != 0) {
        const int error = errno;
        unlink(temporary.Name.c_str());
        return std::strerror(error);
    }
    if (rename(temporary.Name.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.Name.c_str());
        return std::strerror(error);
    }
    // The rename itself reaches the disk only with its folder.
    return SyncFolder(folder);
}

} // namespace tapergcode
