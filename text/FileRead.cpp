/*
 * Reads a whole file into memory and tells a file that is not there from one that cannot be read,
 * so that a caller can treat the two differently.
 */
#include "text/FileRead.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace tapergcode {

FileReadResult ReadWholeFile(const std::filesystem::path& path)
{
    FileReadResult result;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        // ENOTDIR means that a parent in the path is a plain file, so nothing can exist below it.
        if (errno == ENOENT || errno == ENOTDIR) {
            result.Status = FileReadResult::Outcome::Missing;
        } else {
            result.Status = FileReadResult::Outcome::Failed;
            result.Reason = std::strerror(errno);
        }
        return result;
    }
    // Opening a folder for reading can succeed and fail only at the first read, so it is ruled out
    // here.
    if (S_ISDIR(info.st_mode)) {
        result.Status = FileReadResult::Outcome::Failed;
        result.Reason = std::strerror(EISDIR);
        return result;
    }

    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        result.Status = FileReadResult::Outcome::Failed;
        result.Reason = std::strerror(errno);
        return result;
    }
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        result.Bytes.append(buffer, count);
    }
    // fread returns 0 both at the end and on an error. After an error the bytes already read are
    // dropped, so part of a file is not taken for the whole.
    if (std::ferror(file.get())) {
        result.Status = FileReadResult::Outcome::Failed;
        result.Reason = std::strerror(errno);
        result.Bytes.clear();
        return result;
    }
    result.Status = FileReadResult::Outcome::Read;
    return result;
}

} // namespace tapergcode
