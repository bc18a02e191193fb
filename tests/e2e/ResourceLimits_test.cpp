// The render mode under the limits a shell's "ulimit" sets: a file-size
// limit, a limit on the user's processes (so no thread can be started) and
// a limit on the address space. Each must be told, or worked around,
// without losing a file or leaving a temporary behind.
#include "core/files/StageFileNames.h"
#include "tests/e2e/PermissionUser.h"
#include "tests/e2e/ReferenceRunTest.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace core;

namespace fs = std::filesystem;

namespace {

// A triangle over a full-HD client area: its span file is about 39 MB.
const QStringList kFullHdScene{"--render", "--vertices", "960,0,0,0,1079,0,1919,1079,0", "--light", "960,540,400",
    "--size", "1920x1080"};

const char kOlderSpans[] = "older content of koncni.out";

class ResourceLimits : public ReferenceRunTest {
protected:
    void SetUp() override
    {
        ReferenceRunTest::SetUp();
        std::ofstream(m_work / "koncni.out") << kOlderSpans;
    }

    // The work directory holds the reference's files except the span file,
    // which kept its older content, and nothing else.
    void ExpectAllButTheSpanFileWritten() const
    {
        DirectorySnapshot expected;
        for (const char* file : {kOutlineFileName, kIntensityFileName, kOrderFileName, "tintrax.png"})
            expected[file] = FileEntry(ReadFileText(m_reference / file));
        expected[kSpanFileName] = FileEntry(kOlderSpans);
        EXPECT_EQ(SnapshotOf(m_work), expected);
    }
};

TEST_F(ResourceLimits, AFileSizeLimitFailsTheWriteWithTheSystemsReason)
{
    MakeReference(kFullHdScene);
    constexpr rlim_t kEightMegabytes = rlim_t{8} << 20;
    ASSERT_GT(fs::file_size(m_reference / "koncni.out"), kEightMegabytes);

    const ProgramRun run = RunProgramUnder({ResourceLimit{RLIMIT_FSIZE, kEightMegabytes}, {}, {}}, kFullHdScene, m_work);

    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Could not write \"koncni.out\": File too large. The previous file is unchanged."))
        << run.err.toStdString();
    ExpectAllButTheSpanFileWritten();
}

TEST_F(ResourceLimits, WithoutAThreadTheSpanFileIsStillWrittenWhole)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the leak checker needs a thread of its own at the end of the run";
#endif
    MakeReference(kFullHdScene);
    // Root's processes are not counted against the limit; another user's
    // are.
    const std::optional<unsigned> user = UserBoundByPermissions();
    if (user.has_value()) {
        fs::permissions(TestDirectory(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        if (const auto why = HandToUserBoundByPermissions(m_work))
            GTEST_SKIP() << why->toStdString();
    }

    // The process itself is the one process its user may have: no thread
    // can start.
    const ProgramRun run = RunProgramUnder({ResourceLimit{RLIMIT_NPROC, 1}, user, {}}, kFullHdScene, m_work);

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadFileText(m_work / "koncni.out"), ReadFileText(m_reference / "koncni.out"));
    EXPECT_EQ(SnapshotOf(m_work).size(), std::size(kStageFileNames) + 1) << "a temporary was left behind";
}

TEST_F(ResourceLimits, ASpanTableBeyondTheMemoryIsRefusedAndChangesNothing)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space limit";
#endif
    // About 16 million span pixels, just within the span limit: 390 MB of
    // table where the process may have 400 MB in all.
    const QStringList bigScene{"--render", "--vertices", "0,0,0,0,5700,0,5700,5700,0", "--size", "5800x5800"};
    const ProgramRun run = RunProgramUnder({ResourceLimit{RLIMIT_AS, rlim_t{400'000} << 10}, {}, {}}, bigScene, m_work);

    EXPECT_EQ(run.status, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("There is not enough memory for 16247849 span entries. No span was built, "
                                 "\"koncni.out\" was not written and the picture was left as it is."))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("Files written: Tintrax.out, int1.out, test.out\n")) << run.out.toStdString();
    const DirectorySnapshot after = SnapshotOf(m_work);
    EXPECT_EQ(after.size(), std::size(kStageFileNames)) << "a temporary or a picture was left";
    EXPECT_EQ(ReadFileText(m_work / "koncni.out"), kOlderSpans);
}

// --compare forms the same span table in memory: beyond the memory it is
// refused with the same words, after the files it did compare.
TEST_F(ResourceLimits, ACompareWhoseSpanTableIsBeyondTheMemoryIsRefused)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space limit";
#endif
    const QStringList bigCompare{"--compare", ".", "--vertices", "0,0,0,0,5700,0,5700,5700,0"};
    const ProgramRun run = RunProgramUnder({ResourceLimit{RLIMIT_AS, rlim_t{400'000} << 10}, {}, {}}, bigCompare, m_work);

    EXPECT_EQ(run.status, 3) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("There is not enough memory for 16247849 span entries.")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("test.out")) << "the files compared before it are reported: " << run.out.toStdString();
}

// Folders of the built-in scene's files in the work folder, named a, b, ...
QStringList ClassOf(const fs::path& reference, const fs::path& work, int count)
{
    QStringList folders;
    for (int i = 0; i < count; ++i) {
        const std::string name(1, static_cast<char>('a' + i));
        fs::create_directory(work / name);
        for (const char* file : kStageFileNames)
            fs::copy_file(reference / file, work / name / file);
        folders << QString::fromStdString(name);
    }
    return folders;
}

// With no thread to be had, the class is graded on the one thread there is.
TEST_F(ResourceLimits, WithoutAThreadAClassIsStillGraded)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the leak checker needs a thread of its own at the end of the run";
#endif
    MakeReference({"--render"});
    fs::remove(m_work / "koncni.out");
    const QStringList folders = ClassOf(m_reference, m_work, 2);
    const std::optional<unsigned> user = UserBoundByPermissions();
    if (user.has_value()) {
        fs::permissions(TestDirectory(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        if (const auto why = HandToUserBoundByPermissions(m_work))
            GTEST_SKIP() << why->toStdString();
    }
    const ProgramRun run = RunProgramUnder({ResourceLimit{RLIMIT_NPROC, 1}, user, {}}, QStringList{"--compare"} + folders, m_work);
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("Summary: 2 of 2 folders agree\n")) << run.out.toStdString();
}

// Given one core, the grading starts no thread besides its own: counted
// from the system calls that start one.
TEST_F(ResourceLimits, OnOneCoreTheGradingStartsNoThread)
{
    MakeReference({"--render"});
    fs::remove(m_work / "koncni.out");
    const QStringList folders = ClassOf(m_reference, m_work, 6);
    const QString log = QString::fromStdString((TestDirectory() / "clone.log").string());
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(m_work.string()));
    process.start("strace", QStringList{"-f", "-qq", "-e", "trace=clone,clone3", "-o", log, "taskset", "-c", "0",
                                TINTRAX_EXECUTABLE, "--compare"} + folders);
    if (!process.waitForStarted() || !process.waitForFinished(60000) || process.exitCode() != 0
        || !fs::exists(log.toStdString()))
        GTEST_SKIP() << "strace cannot trace the program here: " << process.readAllStandardError().toStdString();
    const std::string calls = ReadFileText(log.toStdString());
    EXPECT_EQ(calls.find("CLONE_THREAD"), std::string::npos) << calls;
}

// Pictures beyond the memory: the gradebooks are written first and stay,
// the pictures' failure is told, and the run ends with status 1.
TEST_F(ResourceLimits, PicturesBeyondTheMemoryLeaveTheGradebooksWritten)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under an address-space limit";
#endif
    MakeReference({"--render"});
    fs::remove(m_work / "koncni.out");
    QStringList folders = ClassOf(m_reference, m_work, 3);
    for (const QString& folder : folders)
        std::ofstream(m_work / folder.toStdString() / "koncni.out", std::ios::app) << " \t 1 \t 8191 \t 8191 \t 0.5\n";
    const ProgramRun run = RunProgramUnder({ResourceLimit{RLIMIT_AS, rlim_t{700'000} << 10}, {}, {}},
        QStringList{"--compare"} + folders
            + QStringList{"--size", "8192x8192", "--report", "r.html", "--csv", "g.csv", "--json", "g.json"},
        m_work);
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("not enough memory for the pictures or the class report")) << run.err.toStdString();
    EXPECT_TRUE(ReadFileText(m_work / "g.csv").starts_with("folder,verdict,"));
    EXPECT_TRUE(ReadFileText(m_work / "g.json").starts_with("{\"scene\": \"built-in\""));
    EXPECT_TRUE(run.out.contains("Summary: 0 of 3 folders agree")) << run.out.toStdString();
}

}  // namespace

