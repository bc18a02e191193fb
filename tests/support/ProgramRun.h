// The program run as a process, as a user starts it from a shell: without
// a display, in a directory of the test's choosing; optionally as another
// user, under a resource limit as "ulimit" in a shell sets one, or with its
// standard output sent to a file such as /dev/full.
#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

#include <sys/resource.h>

struct ProgramRun {
    int status = -1;  // -1: it crashed or did not end in time
    QString out;
    QString err;
};

struct ResourceLimit {
    int resource;  // RLIMIT_FSIZE, RLIMIT_NPROC, RLIMIT_AS, ...
    rlim_t value;  // soft and hard
};

struct RunConditions {
    std::optional<ResourceLimit> limit;
    std::optional<unsigned> asUser;   // runs under that user and group id, no other groups
    QString standardOutputFile;       // empty: standard output is read back
};

// Runs the built program with these arguments in `directory`. With
// `asUser`, it runs under that user and group id with no other groups.
ProgramRun RunProgram(const QStringList& arguments, const std::filesystem::path& directory,
    std::optional<unsigned> asUser = std::nullopt);

// The same under the given conditions.
ProgramRun RunProgramUnder(const RunConditions& conditions, const QStringList& arguments,
    const std::filesystem::path& directory);
