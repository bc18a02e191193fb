// What a stage file's writing leaves in its directory besides the file: the
// leftovers of killed writers are removed by the next write of the same
// file, and nothing else is; where the temporary must be named from the
// start (no /proc to name an unnamed file by), the ending signals remove it.
#include "core/files/ReplacedFile.h"
#include "core/files/StageTemporary.h"

#include "tests/core/StageTest.h"
#include "tests/support/DirectorySnapshot.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace core;

namespace fs = std::filesystem;

namespace {

// More than one buffer, so that the temporary exists before Commit().
void AppendSeveralBuffers(ReplacedFile& file)
{
    file.Append(std::string(std::size_t{3} << 20, 'x'));
}

TEST(LeftoverTemporaries, TheNextWriteRemovesOnlyWhatNoLiveWriterHolds)
{
    TemporaryWorkingDirectory directory;
    WriteText("koncni.out", "old\n");
    // A writer killed outright: its file, named as the program names them,
    // held by nobody.
    WriteText(".koncni.out.4242.0", "partial");
    // A live writer of the same file in another process holds its lock.
    WriteText(".koncni.out.4343.0", "being written");
    const int live = open(".koncni.out.4343.0", O_RDONLY);
    ASSERT_EQ(flock(live, LOCK_EX), 0);
    // Names the program does not make, and a file of another target.
    WriteText(".koncni.out.bak", "kept");
    WriteText(".koncni.out.12.x", "kept");
    WriteText(".test.out.4242.0", "kept");
    fs::create_symlink("koncni.out", ".koncni.out.4444.0");
    WriteText("victim", "kept");
    fs::create_symlink("victim", ".koncni.out.4545.0");

    ReplacedFile file("koncni.out");
    file.Append("new\n");
    ASSERT_EQ(file.Commit(), std::nullopt);
    close(live);

    EXPECT_EQ(SnapshotOf(directory.Path()), (DirectorySnapshot{{".koncni.out.12.x", "file: kept"},
                                                 {".koncni.out.4343.0", "file: being written"},
                                                 {".koncni.out.4444.0", "link to koncni.out"},
                                                 {".koncni.out.4545.0", "link to victim"},
                                                 {".koncni.out.bak", "file: kept"},
                                                 {".test.out.4242.0", "file: kept"},
                                                 {"koncni.out", "file: new\n"},
                                                 {"victim", "file: kept"}}));
}

TEST(LeftoverTemporaries, AnotherUsersLeftoverIsKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    TemporaryWorkingDirectory directory;
    WriteText(".koncni.out.4242.0", "someone else's");
    ASSERT_EQ(chown(".koncni.out.4242.0", 65534, 65534), 0);

    ReplacedFile file("koncni.out");
    file.Append("new\n");
    ASSERT_EQ(file.Commit(), std::nullopt);

    EXPECT_EQ(SnapshotOf(directory.Path()),
        (DirectorySnapshot{{".koncni.out.4242.0", "file: someone else's"}, {"koncni.out", "file: new\n"}}));
}

// Runs `work` in a child process that sees no /proc, so that a temporary
// cannot be unnamed; returns the child's wait status, or -1 when the child
// could not hide /proc (it needs root).
int RunWithoutProc(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // SIGQUIT would leave a core file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)
            _exit(125);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 125 ? -1 : status;
}

TEST(NamedTemporaries, TheFileIsWrittenWholeWithoutAnUnnamedTemporary)
{
    TemporaryWorkingDirectory directory;
    WriteText("koncni.out", "old\n");

    const int status = RunWithoutProc([] {
        ReplacedFile file("koncni.out");
        AppendSeveralBuffers(file);
        _exit(file.Commit().has_value() ? 1 : 0);
    });
    if (status == -1)
        GTEST_SKIP() << "hiding /proc needs root";

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(SnapshotOf(directory.Path()),
        (DirectorySnapshot{{"koncni.out", FileEntry(std::string(std::size_t{3} << 20, 'x'))}}));
}

struct LongNameCase {
    const char* name;
    std::size_t length;  // of the target's name, in bytes
};

const LongNameCase kLongNameCases[] = {
    {"Short", 10},
    {"JustShortEnoughForAWholeTemporaryName", 239},
    {"OneByteTooLongForAWholeTemporaryName", 240},
    {"TheLongestAnEntryCanHave", 255},
};

class LongTargetName : public testing::TestWithParam<LongNameCase> {};

// However long the target's name, its temporary's name fits in a directory
// entry: the file is replaced, with an unnamed temporary and with a named
// one, and a killed writer's leftover of that target is removed.
TEST_P(LongTargetName, IsReplacedAgainAndAgainAndItsLeftoversRemoved)
{
    TemporaryWorkingDirectory directory;
    const std::string target(GetParam().length, 'n');
    for (const char* text : {"first\n", "second\n"}) {
        ReplacedFile file(target);
        file.Append(text);
        ASSERT_EQ(file.Commit(), std::nullopt) << text;
    }
    EXPECT_EQ(SnapshotOf(directory.Path()), (DirectorySnapshot{{target, "file: second\n"}}));

    const std::string leftover = TemporaryName(target, 0).replace(1 + std::min<std::size_t>(target.size(), 239),
        std::string::npos, ".4242.0");
    WriteText(leftover, "partial");
    const int status = RunWithoutProc([&target] {
        ReplacedFile file(target);
        AppendSeveralBuffers(file);
        _exit(file.Commit().has_value() ? 1 : 0);
    });
    if (status == -1) {
        // Without root the unnamed temporary replaces the file again.
        ReplacedFile file(target);
        AppendSeveralBuffers(file);
        ASSERT_EQ(file.Commit(), std::nullopt);
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(SnapshotOf(directory.Path()),
        (DirectorySnapshot{{target, FileEntry(std::string(std::size_t{3} << 20, 'x'))}}));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongTargetName, testing::ValuesIn(kLongNameCases),
    [](const testing::TestParamInfo<LongNameCase>& each) { return std::string(each.param.name); });

class EndingSignal : public testing::TestWithParam<int> {
};

TEST_P(EndingSignal, RemovesANamedTemporaryAndEndsTheProcess)
{
    TemporaryWorkingDirectory directory;
    WriteText("koncni.out", "old\n");
    const int signalNumber = GetParam();

    const int status = RunWithoutProc([signalNumber] {
        ReplacedFile file("koncni.out");
        AppendSeveralBuffers(file);
        // The temporary has its name now; the signal comes as from the
        // user.
        if (SnapshotOf(".").size() != 2)
            _exit(2);
        raise(signalNumber);
        _exit(3);
    });
    if (status == -1)
        GTEST_SKIP() << "hiding /proc needs root";

    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signalNumber);
    EXPECT_EQ(SnapshotOf(directory.Path()), (DirectorySnapshot{{"koncni.out", "file: old\n"}}));
}

INSTANTIATE_TEST_SUITE_P(EachSignal, EndingSignal, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
    [](const testing::TestParamInfo<int>& signalInfo) { return std::string(sigabbrev_np(signalInfo.param)); });

}  // namespace
