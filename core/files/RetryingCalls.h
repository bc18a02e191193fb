// The system calls the program's files are read, written and locked with,
// retried when a signal interrupts them (EINTR), so that no caller spells
// out the retry loop of its own; and the one way a file to read is opened.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace core {

// open(), retried while it is interrupted.
int OpenRetrying(const char* path, int flags, mode_t mode = 0);
// openat(), retried while it is interrupted: `path` is taken relative to the
// open folder `folder` (or the current one, AT_FDCWD).
int OpenAtRetrying(int folder, const char* path, int flags, mode_t mode = 0);

// read(), retried while it is interrupted: what read() returns otherwise.
ssize_t ReadRetrying(int descriptor, char* data, std::size_t size);

// flock(LOCK_EX), waited for and retried while it is interrupted; returns 0
// or the errno value. The lock lives as long as the open file does: the
// kernel lets it go however its holder ends.
int LockWaiting(int descriptor);

// Writes all of [data, data + size); returns 0 or the reason it could not,
// as an errno value (ENOSPC when the descriptor takes nothing).
int WriteWhole(int descriptor, const char* data, std::size_t size);

// Whether a symbolic link in a file's place is followed. A student's files
// are read without following: a link could point at any file the teacher
// may read, and a report handed back would quote it.
enum class LinkRule { Follow, Refuse };

// A file opened for reading, or why it was not.
struct OpenedForReading {
    enum class Outcome { Opened, Missing, SymbolicLink, NotPlainFile, Failed };

    Outcome outcome = Outcome::Failed;
    int descriptor = -1;  // with Opened; the caller closes it
    struct stat status {};
    std::string why;      // otherwise, as a message tells it: "No such file or directory",
                          // "a symbolic link, not the file itself", "not a plain file"
};

// Opens `path` for reading without blocking, so that a named pipe given by
// mistake is refused rather than waited on, and refuses what is not a plain
// file.
OpenedForReading OpenPlainFileForReading(const std::string& path, LinkRule links = LinkRule::Follow);
// The same for `name` inside the open folder `folder`: a student's file is
// opened where the folder was found, whatever its path names by then.
OpenedForReading OpenPlainFileForReadingAt(int folder, const std::string& name, LinkRule links);

}  // namespace core
