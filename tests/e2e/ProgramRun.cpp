/*
 * Starts the built program as a child process and gathers its exit status and both output streams.
 * RunProgram blocks until the child ends or the time limit passes. The permission functions work
 * around it: UserBoundByPermissions picks the id, and PrepareForUserBoundByPermissions gives that
 * id the directory, then tries a run there through RunProgram.
 */
#include "ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <unistd.h>

namespace {

// A render of the built-in scene takes well under a second, also with the
// sanitizers; a run that takes this long hangs.
constexpr int kRunTimeoutMilliseconds = 60'000;

const char kSwitchUser[] = "setpriv";

QStringList SwitchUserArguments(unsigned id)
{
    const QString number = QString::number(id);
    // The last "--" ends setpriv's own options, so that the program and its arguments follow as
    // they are.
    return {"--reuid=" + number, "--regid=" + number, "--clear-groups", "--"};
}

}  // namespace

ProgramRun RunProgram(const QStringList& arguments, const std::filesystem::path& directory,
    std::optional<unsigned> asUser)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the child neither finds the test's display nor inherits its choice
    // of Qt platform.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(directory.string()));
    if (asUser.has_value())
        process.start(kSwitchUser, SwitchUserArguments(*asUser) + QStringList{TINTRAX_EXECUTABLE} + arguments);
    else
        process.start(TINTRAX_EXECUTABLE, arguments);
    // A program that could not be started also ends up here, and yields status -1 with empty
    // texts.
    if (!process.waitForFinished(kRunTimeoutMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    ProgramRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

std::optional<unsigned> UserBoundByPermissions()
{
    if (geteuid() != 0)
        return std::nullopt;
    return kUnprivilegedId;
}

std::optional<QString> PrepareForUserBoundByPermissions(const std::filesystem::path& directory)
{
    const std::optional<unsigned> user = UserBoundByPermissions();
    if (!user.has_value())
        return std::nullopt;
    // Changes the directory alone; entries already in it keep their owner.
    if (chown(directory.c_str(), *user, *user) != 0)
        return "cannot hand " + QString::fromStdString(directory.string()) + " to user " + QString::number(*user);
    const ProgramRun probe = RunProgram({"--render", "--help"}, directory, user);
    if (probe.status != 0)
        return "user " + QString::number(*user) + " cannot run the program in "
            + QString::fromStdString(directory.string()) + " (" + probe.err.trimmed() + ")";
    return std::nullopt;
}
