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

// Root's permission bits do not refuse anything, so where the tests run as
// root the permission cases run the program as nobody.
inline constexpr unsigned kUnprivilegedId = 65534;

// Runs the built program with these arguments in `directory`. With
// `asUser`, it runs under that user and group id with no other groups.
ProgramRun RunProgram(const QStringList& arguments, const std::filesystem::path& directory,
    std::optional<unsigned> asUser = std::nullopt);

// Who the permission cases run the program as: nothing for the test's own
// user when that is not root, else kUnprivilegedId.
std::optional<unsigned> UserBoundByPermissions();

// Hands `directory` to that user, so that it may write there, and tells
// why the program cannot run there as that user, or nothing when it can.
std::optional<QString> PrepareForUserBoundByPermissions(const std::filesystem::path& directory);
