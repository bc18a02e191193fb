/*
 * Decides whether a path may receive a picture and writes picture bytes to standard output.
 */
#include "PictureTarget.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

bool IsStandardOutputName(std::string_view path)
{
    return path == kStandardOutputName;
}

std::optional<std::string> ReasonToLeavePictureTarget(const std::string& path)
{
    struct stat status {};
    // lstat examines a link itself, where stat would follow it and hide it. A path it cannot
    // examine, such as a new file's, raises no objection.
    if (IsStandardOutputName(path) || lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    if (S_ISLNK(status.st_mode))
        return "it is a symbolic link, which is not replaced";
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return "is not a regular file";
    return std::nullopt;
}

std::optional<std::string> WriteToStandardOutput(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return "Could not write the picture to standard output: "
                + std::string(written < 0 ? std::strerror(errno) : "nothing was taken") + ".";
        // A write may take only part: with 4 of 10 bytes taken, the next round offers the
        // remaining 6.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}
