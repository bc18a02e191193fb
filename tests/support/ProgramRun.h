// The program run as a process, as a user starts it from a shell: without
// a display, in a directory of the test's choosing, optionally as another
// user.
#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

struct ProgramRun {
    int status = -1;  // -1: it crashed or did not end in time
    QString out;
    QString err;
};

// Runs the built program with these arguments in `directory`. With
// `asUser`, it runs under that user and group id with no other groups.
ProgramRun RunProgram(const QStringList& arguments, const std::filesystem::path& directory,
    std::optional<unsigned> asUser = std::nullopt);
