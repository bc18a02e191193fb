// The command line: what each argument list asks for, with the Linux rule
// that "/" begins a switch only before a switch name; and what start-up
// does for a file, a file that cannot be opened, printing, "dde" and
// unregistering.
#include "framework/CommandLineInfo.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"

#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The defaults let a row name just what differs: one that ends after the file name expects an
// empty printer name and both flags false.
struct ParseCase {
    QStringList arguments;
    CCommandLineInfo::ShellCommand command;
    QString fileName;
    QString printerName = {};
    bool embedded = false;
    bool automated = false;
};

// After "/pt" the file and the printer are checked, while "driver" and "port" must be taken
// without disturbing them. The two unregister spellings are accepted in mixed or upper case,
// unlike "/p", where "/P" becomes a file name. Of two plain arguments the first is the file, so
// "first", "second" opens "first".
const ParseCase kParseCases[] = {
    {{}, CCommandLineInfo::FileNew, ""},
    {{"x.txt"}, CCommandLineInfo::FileOpen, "x.txt"},
    {{"/home/me/x.txt"}, CCommandLineInfo::FileOpen, "/home/me/x.txt"},
    {{"/p", "x.txt"}, CCommandLineInfo::FilePrint, "x.txt"},
    {{"-p", "x.txt"}, CCommandLineInfo::FilePrint, "x.txt"},
    {{"/p"}, CCommandLineInfo::FilePrint, ""},
    {{"/pt", "x.txt", "Laser", "driver", "port"}, CCommandLineInfo::FilePrintTo, "x.txt", "Laser"},
    {{"/dde"}, CCommandLineInfo::FileDDE, ""},
    {{"-Unregister"}, CCommandLineInfo::AppUnregister, ""},
    {{"/UNREGSERVER"}, CCommandLineInfo::AppUnregister, ""},
    {{"/Embedding"}, CCommandLineInfo::FileNew, "", "", true},
    {{"-automation", "x.txt"}, CCommandLineInfo::FileOpen, "x.txt", "", false, true},
    // The desktop's own switches are written in lower case; in another
    // case after "/" they are paths.
    {{"/P"}, CCommandLineInfo::FileOpen, "/P"},
    {{"/pdf/x"}, CCommandLineInfo::FileOpen, "/pdf/x"},
    // A switch nobody knows is left alone after "-".
    {{"-bogus"}, CCommandLineInfo::FileNew, ""},
    {{"first", "second"}, CCommandLineInfo::FileOpen, "first"},
};

using CommandLine = ShellTest;

TEST_F(CommandLine, ArgumentsBecomeTheShellCommandItsFileAndItsSwitches)
{
    for (const ParseCase& parse : kParseCases) {
        // The list is put straight into the application and parsed without Start(), so no row
        // opens a window or a file.
        App().m_arguments = parse.arguments;
        // A new object for each row keeps a flag or a name set by one row from being seen in the
        // next.
        CCommandLineInfo info;
        App().ParseCommandLine(info);
        const std::string label = parse.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_nShellCommand, parse.command) << label;
        EXPECT_EQ(info.m_strFileName, parse.fileName) << label;
        EXPECT_EQ(info.m_strPrinterName, parse.printerName) << label;
        EXPECT_EQ(info.m_bRunEmbedded, parse.embedded) << label;
        EXPECT_EQ(info.m_bRunAutomated, parse.automated) << label;
    }
}

TEST_F(CommandLine, AnAbsolutePathOpensThatFileAsTheDocument)
{
    const fs::path file = TestDirectory() / "x.txt";
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before start-up opens it.
    std::ofstream(file) << "kept as it is";
    ASSERT_TRUE(Start({QString::fromStdString(file.string())}));
    EXPECT_TRUE(Frame().GetSafeHwnd()->isVisible());
    EXPECT_EQ(Caption(), "x.txt - Tintrax");
    EXPECT_EQ(Document().GetPathName(), QString::fromStdString(file.string()));
    // The file is read again to show that opening it did not write to it.
    EXPECT_EQ(ReadFileText(file), "kept as it is");
}

TEST_F(CommandLine, AFileThatCannotBeOpenedIsReportedAndTheProgramEndsWithStatus1)
{
    const QString missing = QString::fromStdString((TestDirectory() / "missing.txt").string());
    EXPECT_FALSE(Start({missing}));
    EXPECT_EQ(App().m_pMainWnd, nullptr);
    // The count is asserted before Messages()[0] is used, as an empty list has no first element.
    ASSERT_EQ(m_driver.Messages().size(), 1u);
    EXPECT_EQ(m_driver.Messages()[0].caption, "Tintrax");
    EXPECT_TRUE(m_driver.Messages()[0].text.contains(missing));
    // ExitInstance() gives the status for the process. Start() is false for a failed open and for
    // a finished print job alike, so it is the status that tells them apart: 1 here, 0 after
    // printing.
    EXPECT_EQ(App().ExitInstance(), 1);
}

TEST_F(CommandLine, PrintSwitchPrintsOneBlankPageWithoutADialogOrAWindowAndEnds)
{
    const fs::path file = TestDirectory() / "x.txt";
    // The braces matter: with parentheses, std::ofstream(file); would declare a new variable
    // called file instead of creating an empty file on disk.
    std::ofstream{file};
    const fs::path pdf = TestDirectory() / "printed.pdf";
    // The printer is set up before Start(), because the job runs during start-up. Sending it to a
    // PDF file means the test needs no real printer.
    App().GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    App().GetPrinter().setOutputFileName(QString::fromStdString(pdf.string()));

    EXPECT_FALSE(Start({"/p", QString::fromStdString(file.string())}));
    // Printing does create the main window but leaves it hidden, whereas "/dde" further down
    // leaves the pointer null.
    ASSERT_NE(App().m_pMainWnd, nullptr);
    EXPECT_FALSE(Frame().GetSafeHwnd()->isVisible());
    EXPECT_TRUE(m_driver.Messages().empty());
    const std::string printed = ReadFileText(pdf);
    EXPECT_TRUE(printed.starts_with("%PDF"));
    EXPECT_EQ(App().ExitInstance(), 0);
}

TEST_F(CommandLine, PrintingToAPrinterThatDoesNotExistIsReported)
{
    const fs::path file = TestDirectory() / "x.txt";
    std::ofstream{file};
    // The driver and port are left out here, so "/pt" also has to work with just a file and a
    // printer. The test relies on the machine having no printer of this name.
    EXPECT_FALSE(Start({"/pt", QString::fromStdString(file.string()), "No Such Printer"}));
    ASSERT_EQ(m_driver.Messages().size(), 1u);
    EXPECT_EQ(m_driver.Messages()[0].caption, "Tintrax");
    EXPECT_EQ(m_driver.Messages()[0].text, "The print job could not be started: no printer is ready.");
}

TEST_F(CommandLine, DdeMakesNoWindowAndEndsCleanly)
{
    EXPECT_FALSE(Start({"/dde"}));
    EXPECT_EQ(App().m_pMainWnd, nullptr);
    EXPECT_TRUE(m_driver.Messages().empty());
    EXPECT_EQ(App().ExitInstance(), 0);
}

TEST_F(CommandLine, UnregisterRemovesTheSettingsSaysSoAndDoesNotWriteThemAgainAtExit)
{
    // A stored value makes the settings file exist, and the next line confirms it; otherwise its
    // absence at the end would say nothing about the removal.
    SavedSettings()->setValue("Recent File List/File1", "/a");
    ASSERT_TRUE(fs::exists(SettingsFile()));

    EXPECT_FALSE(Start({"/Unregister"}));
    EXPECT_EQ(App().m_pMainWnd, nullptr);
    ASSERT_EQ(m_driver.Messages().size(), 1u);
    EXPECT_EQ(m_driver.Messages()[0].caption, "Tintrax");
    EXPECT_EQ(m_driver.Messages()[0].text, "The settings of Tintrax have been removed.");
    // ExitInstance() has to run before the file is looked for again, because leaving the program
    // is the moment at which the settings could be written back.
    EXPECT_EQ(App().ExitInstance(), 0);
    EXPECT_FALSE(fs::exists(SettingsFile()));
}

TEST_F(CommandLine, UnregisterWithEmbeddingShowsNoMessage)
{
    SavedSettings()->setValue("Recent File List/File1", "/a");
    // "-Embedding" silences the message but not the work: the settings file must still be gone.
    EXPECT_FALSE(Start({"-Unregserver", "-Embedding"}));
    EXPECT_TRUE(m_driver.Messages().empty());
    EXPECT_FALSE(fs::exists(SettingsFile()));
}

// The program itself, for what it answers without a window.
struct ProgramRun {
    // The value -1 stands for a run with no usable status, so a default ProgramRun cannot be
    // mistaken for success.
    int status = -1;
    QString out;
};

// Runs the built executable in a process of its own and returns its status and standard output.
// Its settings and its working directory both lie in the test directory, which keeps the user's
// own configuration out of the result.
ProgramRun RunProgram(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((TestDirectory() / "config").string()));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(TestDirectory().string()));
    process.start(QStringLiteral(TINTRAX_EXECUTABLE), arguments);
    // waitForFinished() is also false when the program could not be started, so a missing
    // executable ends here as well as one that hangs for 30 seconds. A hanging child is killed and
    // waited for, so that it does not outlive the test, and the result keeps status -1.
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // exitCode() means something only after a normal exit; a crash is therefore turned into -1
    // rather than passing on a number that might be 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput())};
}

TEST(Program, DdeEndsAtOnceWithStatus0)
{
    EXPECT_EQ(RunProgram({"/dde"}).status, 0);
    // The child's configuration directory would be here, so its absence shows that "/dde" ended
    // without saving settings.
    EXPECT_FALSE(fs::exists(TestDirectory() / "config"));
}

TEST(Program, VersionPrintsNameVersionCopyrightAndLicenceInTheGnuForm)
{
    const ProgramRun run = RunProgram({"--version"});
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, including the last line break, so an extra line or a warning
    // on standard output fails too.
    EXPECT_EQ(run.out,
        "tintrax (Tintrax) 1.0.0.1\n"
        "Copyright (C) 2026 The Tintrax developers\n"
        "License MIT: <https://opensource.org/licenses/MIT>\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
}

TEST(Program, HelpListsEveryWayToStart)
{
    const ProgramRun run = RunProgram({"--help"});
    EXPECT_EQ(run.status, 0);
    // The help text is searched for pieces instead of being compared whole, which leaves its
    // wording and layout free to change.
    for (const char* named : {"[FILE]", "/p", "/pt", "/dde", "Unregister", "Unregserver", "Embedding", "Automation",
             "--render", "--version", "TINTRAX_DUMP=1", "Tintrax.conf", "/home/me/x.txt"})
        EXPECT_TRUE(run.out.contains(QLatin1String(named))) << named;
}

}  // namespace
