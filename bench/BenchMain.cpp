// The benchmark executable: the Qt application on the offscreen platform,
// so the commands run through the program's own window and view, then the
// benchmarks.
#include "app/Tintrax.h"
#include "bench/BenchRun.h"
#include "bench/BenchWindow.h"
#include "framework/DumpContext.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

// Qt's remarks about the offscreen platform (no size hints, no raise) would
// only clutter the tables; its errors still show.
void KeepQtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    std::fprintf(stderr, "tintrax_bench: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQtErrorsOnly);
    // The application object lives for the whole run, as the framework
    // expects of it.
    static CTintraxApp app;
    // Qt sees only the program's name; the arguments are the benchmark
    // library's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    app.CreateQtApplication(qtArgc, qtArgv);
    // The trace is off in every benchmark: one line per pixel would measure
    // the terminal.
    AfxDump().SetEnabled(false);
    int status = 0;
    {
        // The window goes before Qt does.
        const BenchWindow window(app);
        status = RunBenchmarks(argc, argv);
    }
    app.DestroyQtApplication();
    return status;
}
