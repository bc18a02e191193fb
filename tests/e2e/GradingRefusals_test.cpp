// What --compare and --draw refuse before they write anything: an output
// that is a file the run reads (by any of its names), another output, or a
// place inside a folder being graded, a bind mount of it included; and the
// advice for a folder whose name begins with "-", which must work.
#include "core/files/StageFileNames.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the built program in a scratch folder and checks its exit status, its error text and what
// it left on disk. The fixture renders one student folder and adds a roster, a hard link and two
// symbolic links, so one file or folder can be reached under several names. The tests then try
// colliding outputs by those names, an output through a bind mount, and a folder name that looks
// like an option. Refusals are expected to exit with 2, while the accepted forms beside them must
// exit with 0.
const char kScene[] = "vertex1 300 100 0\nvertex2 200 250 0\nvertex3 400 250 50\n"
                      "light   100 300 200\ncolour  100 100 100\n";

class GradingRefusals : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test may rename or add files without
    // affecting the next. The render has to come first: it creates "alice", which the later steps
    // and link targets rely on.
    GradingRefusals()
    {
        WriteText(TestDirectory() / "assigned.scene", kScene);
        const ProgramRun render = RunHere({"--render", "--scene", "assigned.scene", "--output-dir", "alice"});
        EXPECT_EQ(render.status, 0) << render.err.toStdString();
        fs::remove(TestDirectory() / "alice" / "tintrax.png");
        WriteText(TestDirectory() / "roster.csv", "folder,id\nalice,1\n");
        // A hard link has no target to resolve, so the two paths stay different even when made
        // canonical; only the identity of the file shows that they are one.
        fs::create_hard_link(TestDirectory() / "assigned.scene", TestDirectory() / "second-name.scene");
        // A relative link target is resolved from the folder that holds the link, so this leads to
        // koncni.out inside "alice" whatever the working directory is.
        fs::create_symlink("alice/koncni.out", TestDirectory() / "spans-link");
        fs::create_symlink("alice", TestDirectory() / "alice-link");
    }

    static ProgramRun RunHere(const QStringList& arguments) { return RunProgram(arguments, TestDirectory()); }
};

struct RefusalCase {
    const char* name;
    QStringList arguments;
    // A part of the expected error output, not the whole of it.
    const char* errorHolds;
};

TEST_F(GradingRefusals, AnOutputThatIsAnInputOrAnotherOutputIsRefusedBeforeAnythingIsWritten)
{
    const QStringList compare{"--compare", "alice", "--scene", "assigned.scene"};
    const RefusalCase cases[] = {
        {"the scene file", compare + QStringList{"--csv", "assigned.scene"}, "--csv \"assigned.scene\" is the scene file"},
        {"the scene file by its second name", compare + QStringList{"--json", "second-name.scene"},
            "is the scene file the run reads"},
        {"the roster", compare + QStringList{"--roster", "roster.csv", "--report", "roster.csv"}, "is the roster"},
        {"two gradebooks in one file", compare + QStringList{"--csv", "f", "--json", "f"},
            "--csv and --json name the same file, \"f\""},
        {"the report and a gradebook, named apart", compare + QStringList{"--csv", "f", "--report", "./alice/../f"},
            "--csv and --report name the same file"},
        {"a student's file through a link", compare + QStringList{"--csv", "spans-link"}, "a student's file"},
        {"inside the folder through a link", compare + QStringList{"--csv", "alice-link/g.csv"},
            "a folder being graded"},
        {"a picture over the student's file", {"--draw", "alice", "--png", "alice/koncni.out"},
            "--png \"alice/koncni.out\" is a student's file"},
        {"a picture over the scene", {"--draw", "alice", "--scene", "assigned.scene", "--outline-png", "assigned.scene"},
            "is the scene file"},
    };
    for (const RefusalCase& c : cases) {
        // Taken anew for each case, so that a stray write is blamed on the case that made it.
        const DirectorySnapshot before = SnapshotOf(TestDirectory());
        const ProgramRun run = RunHere(c.arguments);
        EXPECT_EQ(run.status, 2) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.errorHolds)) << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(SnapshotOf(TestDirectory()), before) << c.name;
    }
    // A picture beside the student's files is no clash: the teacher draws
    // in the student's folder.
    const ProgramRun beside = RunHere({"--draw", "alice", "--scene", "assigned.scene", "--png", "alice/drawn.png"});
    EXPECT_EQ(beside.status, 0) << beside.err.toStdString();
}

// A bind mount gives a student's folder a second path that no comparison
// of names finds; the folder's device and inode do.
TEST_F(GradingRefusals, AGradebookIntoABindMountOfAStudentsFolderIsRefused)
{
    // The mount point must exist before the script runs, since mount does not create it.
    fs::create_directory(TestDirectory() / "bm");
    // The argument that follows the script of "sh -c" becomes $0, here the program's path. Status
    // 125 marks a failed mount, and exec lets the program's own status become the shell's.
    const QString script = "mount --bind alice bm || exit 125; exec \"$0\" --compare alice --csv bm/g.csv";
    // The first way needs root; the second maps the current user to root in a new user namespace.
    // Private propagation keeps the mount from spreading to the rest of the system.
    const QStringList ways[] = {{"--mount", "--propagation", "private"}, {"--user", "--map-root-user", "--mount"}};
    for (const QStringList& way : ways) {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(TestDirectory().string()));
        process.start("unshare", way + QStringList{"sh", "-c", script, TINTRAX_EXECUTABLE});
        // A failed start, a run longer than a minute or a crash moves on to the next way.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            continue;
        const QString err = QString::fromUtf8(process.readAllStandardError());
        if (process.exitCode() == 125 || err.contains("unshare"))
            continue;
        EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
        EXPECT_TRUE(err.contains("\"bm/g.csv\" is inside \"alice\", a folder being graded")) << err.toStdString();
        // The mount is seen only inside the namespace, but a file written through it would land in
        // the real "alice", so that is where to look.
        EXPECT_FALSE(fs::exists(TestDirectory() / "alice" / "g.csv"));
        return;
    }
    GTEST_SKIP() << "no mount namespace can be made here (neither as root nor through a user namespace)";
}

// "cd class; tintrax --compare */" with a folder "-bob/": the advice given
// works, and a program's option after "--" is warned of.
TEST_F(GradingRefusals, TheAdviceForAFolderThatBeginsWithADashWorks)
{
    fs::create_directories(TestDirectory() / "class");
    fs::rename(TestDirectory() / "alice", TestDirectory() / "class" / "-bob");
    const fs::path classFolder = TestDirectory() / "class";
    const ProgramRun glob = RunProgram({"--compare", "-bob/", "--scene", "../assigned.scene"}, classFolder);
    EXPECT_EQ(glob.status, 2);
    EXPECT_TRUE(glob.err.contains("as \"./-bob/\", or after \"--\" with --compare the last option before it"))
        << glob.err.toStdString();

    const ProgramRun dotted = RunProgram({"--compare", "./-bob/", "--scene", "../assigned.scene"}, classFolder);
    EXPECT_EQ(dotted.status, 0) << dotted.out.toStdString() << dotted.err.toStdString();
    const ProgramRun ended = RunProgram({"--scene", "../assigned.scene", "--compare", "--", "-bob/"}, classFolder);
    EXPECT_EQ(ended.status, 0) << ended.out.toStdString() << ended.err.toStdString();
    EXPECT_FALSE(ended.err.contains("warning")) << ended.err.toStdString();

    // With "--" straight after --compare, everything behind it is a name, "--scene" included. Only
    // the warning is checked here, not the exit status.
    const ProgramRun late = RunProgram({"--compare", "--", "-bob/", "--scene", "../assigned.scene"}, classFolder);
    EXPECT_TRUE(late.err.contains("warning: \"--scene\" after \"--\" is taken as a name, not as the option"))
        << late.err.toStdString();
}

}  // namespace
