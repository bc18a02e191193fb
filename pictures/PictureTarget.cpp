#include "pictures/PictureTarget.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

bool IsStandardOutputName(std::string_view path)
{
    return path == kStandardOutputName;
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
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}
