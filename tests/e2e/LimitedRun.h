// The program run as a process under a resource limit, as "ulimit" in a
// shell sets one, or with its standard output sent to a file such as
// /dev/full.
#pragma once

#include "ProgramRun.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

#include <sys/resource.h>

struct ResourceLimit {
    int resource;  // RLIMIT_FSIZE, RLIMIT_NPROC, RLIMIT_AS, ...
    rlim_t value;  // soft and hard
};

struct RunConditions {
    std::optional<ResourceLimit> limit;
    std::optional<unsigned> asUser;   // runs under that user and group id, no other groups
    QString standardOutputFile;       // empty: standard output is read back
};

ProgramRun RunProgramUnder(const RunConditions& conditions, const QStringList& arguments,
    const std::filesystem::path& directory);
