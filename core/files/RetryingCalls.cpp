#include "core/files/RetryingCalls.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

int OpenRetrying(const char* path, int flags, mode_t mode)
{
    int descriptor = -1;
    do {
        descriptor = open(path, flags, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

ssize_t ReadRetrying(int descriptor, char* data, std::size_t size)
{
    ssize_t got = -1;
    do {
        got = read(descriptor, data, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

int WriteWhole(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A file that takes nothing is full.
        if (written == 0)
            return ENOSPC;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int OpenPlainFileForReading(const std::string& path, struct stat& status, std::string& why)
{
    const int descriptor = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        why = std::strerror(errno);
        return -1;
    }
    if (fstat(descriptor, &status) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(status.st_mode))
        why = "not a plain file";
    else
        return descriptor;
    close(descriptor);
    return -1;
}
