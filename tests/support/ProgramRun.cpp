#include "ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// A render of the built-in scene takes well under a second, also with the
// sanitizers; a run that takes this long hangs.
constexpr int kRunTimeoutMilliseconds = 60'000;

const char kSwitchUser[] = "setpriv";

QStringList SwitchUserArguments(unsigned id)
{
    const QString number = QString::number(id);
    return {"--reuid=" + number, "--regid=" + number, "--clear-groups", "--"};
}

}  // namespace

ProgramRun RunProgram(const QStringList& arguments, const std::filesystem::path& directory,
    std::optional<unsigned> asUser)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(directory.string()));
    if (asUser.has_value())
        process.start(kSwitchUser, SwitchUserArguments(*asUser) + QStringList{TINTRAX_EXECUTABLE} + arguments);
    else
        process.start(TINTRAX_EXECUTABLE, arguments);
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
