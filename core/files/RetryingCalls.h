// The system calls the program's files are read and written with, retried
// when a signal interrupts them (EINTR), so that no caller spells out the
// retry loop of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

// open(), retried while it is interrupted.
int OpenRetrying(const char* path, int flags, mode_t mode = 0);

// read(), retried while it is interrupted: what read() returns otherwise.
ssize_t ReadRetrying(int descriptor, char* data, std::size_t size);

// Writes all of [data, data + size); returns 0 or the reason it could not,
// as an errno value (ENOSPC when the descriptor takes nothing).
int WriteWhole(int descriptor, const char* data, std::size_t size);

// Opens `path` for reading without blocking, so that a named pipe given by
// mistake is refused rather than waited on, and refuses what is not a plain
// file ("not a plain file"). Returns the descriptor, with its status in
// `status`, or sets `why` and returns -1.
int OpenPlainFileForReading(const std::string& path, struct stat& status, std::string& why);
