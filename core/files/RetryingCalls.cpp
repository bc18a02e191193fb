/*
 * Makes interrupted system calls again until they succeed or fail for another reason. The
 * path-only open functions pass AT_FDCWD to the folder-relative ones, so both forms share one
 * implementation. Opening for reading then checks the open descriptor and hands it over only for a
 * regular file.
 */
#include "core/files/RetryingCalls.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace core {

int OpenRetrying(const char* path, int flags, mode_t mode)
{
    return OpenAtRetrying(AT_FDCWD, path, flags, mode);
}

int OpenAtRetrying(int folder, const char* path, int flags, mode_t mode)
{
    int descriptor = -1;
    do {
        descriptor = openat(folder, path, flags, mode);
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

int LockWaiting(int descriptor)
{
    while (flock(descriptor, LOCK_EX) != 0)
        if (errno != EINTR)
            return errno;
    return 0;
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
        // write() may take only part: if 4 of 10 bytes go, data moves on by 4 and the next round
        // offers the remaining 6.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

OpenedForReading OpenPlainFileForReading(const std::string& path, LinkRule links)
{
    return OpenPlainFileForReadingAt(AT_FDCWD, path, links);
}

OpenedForReading OpenPlainFileForReadingAt(int folder, const std::string& name, LinkRule links)
{
    OpenedForReading file;
    const int noFollow = links == LinkRule::Refuse ? O_NOFOLLOW : 0;
    file.descriptor = OpenAtRetrying(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | noFollow);
    if (file.descriptor < 0) {
        // Saved now, since fstatat() below may overwrite errno.
        const int error = errno;
        struct stat link {};
        // ELOOP can also come from a chain of links among the path's folders, so the last name
        // itself must prove to be a link.
        if (error == ELOOP && noFollow != 0 && fstatat(folder, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISLNK(link.st_mode)) {
            file.outcome = OpenedForReading::Outcome::SymbolicLink;
            file.why = "a symbolic link, not the file itself";
        } else {
            file.outcome = error == ENOENT ? OpenedForReading::Outcome::Missing : OpenedForReading::Outcome::Failed;
            file.why = std::strerror(error);
        }
        return file;
    }
    // Asks the descriptor, not the path, so the file checked is the one that will be read; if this
    // fails, outcome keeps its initial Failed.
    if (fstat(file.descriptor, &file.status) != 0) {
        file.why = std::strerror(errno);
    } else if (!S_ISREG(file.status.st_mode)) {
        file.outcome = OpenedForReading::Outcome::NotPlainFile;
        file.why = "not a plain file";
    } else {
        file.outcome = OpenedForReading::Outcome::Opened;
        return file;
    }
    // Both refusals end here, so the caller has nothing to close unless the outcome is Opened.
    close(file.descriptor);
    file.descriptor = -1;
    return file;
}

}  // namespace core
