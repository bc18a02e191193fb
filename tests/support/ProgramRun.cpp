#include "tests/support/ProgramRun.h"

#include "tests/support/ReachableCopy.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <grp.h>
#include <unistd.h>

namespace {

// A render of the built-in scene takes well under a second, also with the
// sanitizers; a run that takes this long hangs.
constexpr int kRunTimeoutMilliseconds = 60'000;

// Runs in the child between fork and exec: system calls only. The user
// changes first, so that a limit on the user's processes binds the new
// user; a failure ends the child with a status no run of the program has.
void ApplyInChild(const RunConditions& conditions)
{
    constexpr int kCouldNotApply = 125;
    if (conditions.asUser.has_value()) {
        const unsigned id = *conditions.asUser;
        if (setgroups(0, nullptr) != 0 || setresgid(id, id, id) != 0 || setresuid(id, id, id) != 0)
            _exit(kCouldNotApply);
    }
    if (conditions.limit.has_value()) {
        const rlimit limit{conditions.limit->value, conditions.limit->value};
        if (setrlimit(conditions.limit->resource, &limit) != 0)
            _exit(kCouldNotApply);
    }
}

}  // namespace

ProgramRun RunProgram(const QStringList& arguments, const std::filesystem::path& directory,
    std::optional<unsigned> asUser)
{
    RunConditions conditions;
    conditions.asUser = asUser;
    return RunProgramUnder(conditions, arguments, directory);
}

ProgramRun RunProgramUnder(const RunConditions& conditions, const QStringList& arguments,
    const std::filesystem::path& directory)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    QString program = QStringLiteral(TINTRAX_EXECUTABLE);
    // Another user may not reach the checkout (a clone under /root).
    if (conditions.asUser.has_value()) {
        program = ReachableCopyOf(program);
        MakeSuppressionsReachable(environment);
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(directory.string()));
    if (!conditions.standardOutputFile.isEmpty())
        process.setStandardOutputFile(conditions.standardOutputFile);
    process.setChildProcessModifier([&conditions] { ApplyInChild(conditions); });
    process.start(program, arguments);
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
