/*
 * Checks a file writer that gathers text through its Append calls and puts it in place of the
 * target only when Commit() succeeds. The tests compare directory snapshots, so they notice a
 * damaged old file as well as a temporary left behind. The fault tests describe each obstacle as a
 * FaultCase and run it through one shared check, in a new working directory for each pass. The
 * other tests get their directory from the StageFileTest fixture, so relative names land there.
 */
#include "core/files/ReplacedFile.h"

#include "tests/core/StageTest.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace core;

namespace fs = std::filesystem;

namespace {

// More than the writer's buffer holds, so that text goes to the disk
// before Commit() runs.
constexpr std::size_t kSeveralBuffers = 3 << 20;

// A few megabytes of span-like lines, to go through several buffer fills
// and through the slow path of the appends.
void AppendManyLines(ReplacedFile& file)
{
    // About 157,000 lines, nearly all of 20 characters or more, so the loop alone writes over 3
    // MiB. For i = 700 the numbers are 700 and 100.000000, and the line has 23 characters.
    for (std::int64_t i = 0; static_cast<std::size_t>(i) < kSeveralBuffers / 20; ++i) {
        file.Append(" \t ");
        file.AppendInt(i);
        file.Append(" \t ");
        file.AppendFixed6(static_cast<double>(i) / 7);
        file.Append("   \n");
    }
    file.Append(std::string(kSeveralBuffers, 'x'));
}

// One obstacle to replacing a file: target is relative to the directory that arrange fills, and
// reason must match the reported text exactly.
struct FaultCase {
    const char* what;
    const char* target;
    std::function<void()> arrange;  // runs in a fresh working directory
    const char* reason;
};

// The case's directory is exactly as it was arranged after a short file
// that fails in Commit() and after a long one that fails while appending.
void ExpectRefusedAndUntouched(const FaultCase& fault)
{
    for (bool longText : {false, true}) {
        SCOPED_TRACE(std::string(fault.what) + (longText ? ", long text" : ", short text"));
        // Must exist before arrange() runs, because the cases create their files by relative name.
        TemporaryWorkingDirectory directory;
        fault.arrange();
        // Taken before the writer is constructed, so that whatever the writer itself creates
        // counts as a difference.
        const auto before = SnapshotOf(directory.Path());

        ReplacedFile file(fault.target);
        file.Append("new\n");
        if (longText)
            AppendManyLines(file);
        // The appends report nothing to the caller, so a failure during an earlier one has to
        // surface here.
        const std::optional<FileError> error = file.Commit();

        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->fileName, fault.target);
        EXPECT_EQ(error->reason, fault.reason);
        // The writer is still alive at this point, so a failed Commit() must already have removed
        // its temporary and cannot leave that to the destructor.
        EXPECT_EQ(SnapshotOf(directory.Path()), before);
    }
}

// Leaves a socket file at `path`, as a server that ended without removing
// it does.
void BindSocket(const char* path)
{
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying at most one byte less than the array leaves the last zero from the initializer, so
    // the path stays terminated.
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor does not remove the name that bind() created, and that name is what
    // the case needs.
    close(socketDescriptor);
}

std::string ReasonOf(int error)
{
    return std::strerror(error);
}

// Makes the process's decimal point a comma for its lifetime, if the
// machine has such a locale.
class CommaLocale {
public:
    // The name is copied into a string because later setlocale calls may overwrite the text that
    // the query returned.
    CommaLocale()
        : m_previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        for (const char* name : {"sl_SI.UTF-8", "sl_SI.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
            // An installed locale is not enough: its decimal point must really be a comma, or the
            // test would prove nothing.
            if (std::setlocale(LC_NUMERIC, name) != nullptr && std::strcmp(localeconv()->decimal_point, ",") == 0) {
                m_active = true;
                return;
            }
        }
        // A candidate that was set but has another decimal point would otherwise stay in force.
        std::setlocale(LC_NUMERIC, m_previous.c_str());
    }

    ~CommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }

    // A copy would put the old locale back when it was destroyed, while the original still counted
    // on the comma.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Tests must ask this and skip themselves when it is false, since the decimal point is then
    // unchanged.
    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

}  // namespace

// The member is constructed before each test body and destroyed after it, so no test sees
// another's files.
class StageFileTest : public ::testing::Test {
protected:
    TemporaryWorkingDirectory m_directory;
};

TEST_F(StageFileTest, ReplacesTheOldFileWholeWithTheUsualPermissions)
{
    fs::create_directory("sub");
    for (const char* target : {"koncni.out", "sub/int1.out"}) {
        SCOPED_TRACE(target);
        // The old text has 33 characters and the new one 21, so a file overwritten in place
        // without being cut would show the old tail.
        WriteText(target, "an older and much longer content\n");
        ReplacedFile file(target);
        file.Append("x = ");
        file.AppendInt(-7);
        file.Append(", I = ");
        file.AppendFixed6(0.5);
        file.Append("\n");
        ASSERT_EQ(file.Commit(), std::nullopt);
        EXPECT_EQ(ReadFileText(target), "x = -7, I = 0.500000\n");
    }
    // The three entries are koncni.out, sub and sub/int1.out.
    EXPECT_EQ(SnapshotOf(m_directory.Path()).size(), 3u) << "a temporary was left behind";

    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat("koncni.out", &status), 0);
    // The file must get the permissions of any newly created one, for example 0644 under a mask of
    // 022, and not the narrower ones often given to temporaries.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST_F(StageFileTest, CommitWithoutTextLeavesAnEmptyFile)
{
    WriteText("test.out", "old\n");
    ReplacedFile file("test.out");
    ASSERT_EQ(file.Commit(), std::nullopt);
    EXPECT_EQ(SnapshotOf(m_directory.Path()), (DirectorySnapshot{{"test.out", "file: "}}));
}

TEST_F(StageFileTest, WritesAFileOfSeveralBufferFillsExactly)
{
    std::string expected;
    ReplacedFile file("koncni.out");
    char line[64];
    for (int i = 1; expected.size() < kSeveralBuffers; ++i) {
        // Runs from -0.25 to 0.75, so negative numbers are written too.
        const double intensity = static_cast<double>(i % 1000) / 999 - 0.25;
        std::snprintf(line, sizeof line, " \t %i \t %i \t  %i \t %f   \n", i, i % 1920, -i, intensity);
        expected += line;
        file.Append(" \t ");
        file.AppendInt(i);
        file.Append(" \t ");
        file.AppendInt(i % 1920);
        file.Append(" \t  ");
        file.AppendInt(-i);
        file.Append(" \t ");
        file.AppendFixed6(intensity);
        file.Append("   \n");
    }
    // One piece larger than the buffer, which must be split across fills.
    const std::string block(kSeveralBuffers, 'b');
    expected += block;
    file.Append(block);

    ASSERT_EQ(file.Commit(), std::nullopt);
    // Compared as a condition, so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(ReadFileText("koncni.out") == expected) << "the file differs from what printf writes";
}

TEST(StageFileFaults, LeavesEverythingAsItWasWhenTheTargetCannotBeReplaced)
{
    const FaultCase faults[] = {
        {"a directory in its place", "koncni.out",
         [] {
             fs::create_directory("koncni.out");
             WriteText("koncni.out/kept", "kept\n");
         },
         "Is a directory"},
        {"a link to another file in its place", "koncni.out",
         [] {
             // The snapshot includes this file's text, so writing through the link would be
             // noticed.
             WriteText("elsewhere.txt", "not ours\n");
             fs::create_symlink("elsewhere.txt", "koncni.out");
         },
         "is a symbolic link"},
        {"a link to nowhere in its place", "koncni.out", [] { fs::create_symlink("nowhere.txt", "koncni.out"); },
         "is a symbolic link"},
        {"a FIFO in its place", "koncni.out", [] { ASSERT_EQ(mkfifo("koncni.out", 0666), 0); },
         "is not a regular file"},
        {"a socket in its place", "koncni.out", [] { BindSocket("koncni.out"); }, "is not a regular file"},
        {"a missing directory", "missing/koncni.out", [] {}, "No such file or directory"},
        {"a file where its directory should be", "plain/koncni.out", [] { WriteText("plain", "plain\n"); },
         "Not a directory"},
    };
    for (const FaultCase& fault : faults)
        ExpectRefusedAndUntouched(fault);
}

TEST(StageFileFaults, LeavesEverythingAsItWasWhenPermissionIsDenied)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, where permission bits do not refuse anything";
    const FaultCase faults[] = {
        {"a read-only file", "koncni.out",
         [] {
             WriteText("koncni.out", "old\n");
             // Renaming over a file needs write permission on the directory only, so the writer
             // has to refuse a read-only target by a check of its own.
             fs::permissions("koncni.out", fs::perms::owner_read);
         },
         "Permission denied"},
        {"a read-only directory", "locked/koncni.out",
         [] {
             fs::create_directory("locked");
             WriteText("locked/koncni.out", "old\n");
             // Read and execute permission still let the snapshot list the directory and open its
             // file, but no name in it can be created or replaced.
             fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
         },
         "Permission denied"},
    };
    for (const FaultCase& fault : faults)
        ExpectRefusedAndUntouched(fault);
}

TEST_F(StageFileTest, KeepsTheOldFileWhenTheFileSystemIsFull)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const SmallFileSystem small(m_directory.Path() / "small", "64k");
    if (const auto why = small.WhyNotMounted())
        GTEST_SKIP() << *why;

    WriteText("small/koncni.out", "old\n");
    // Too much for the file system both within one buffer (fails in
    // Commit) and over several (fails while appending).
    for (std::size_t size : {std::size_t{256} << 10, kSeveralBuffers}) {
        // The smaller size is 256 KiB, four times what the 64k file system holds. The second pass
        // relies on the first having left only the old file.
        SCOPED_TRACE(size);
        ReplacedFile file("small/koncni.out");
        file.Append(std::string(size, 'x'));
        const std::optional<FileError> error = file.Commit();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->fileName, "small/koncni.out");
        EXPECT_EQ(error->reason, ReasonOf(ENOSPC));
        EXPECT_EQ(SnapshotOf("small"), (DirectorySnapshot{{"koncni.out", "file: old\n"}}));
    }
}

TEST_F(StageFileTest, RemovesTheTemporaryWhenNotCommitted)
{
    WriteText("koncni.out", "old\n");
    {
        // The inner scope destroys the writer without a Commit(), after enough text that some has
        // already reached the disk.
        ReplacedFile file("koncni.out");
        AppendManyLines(file);
    }
    EXPECT_EQ(SnapshotOf(m_directory.Path()), (DirectorySnapshot{{"koncni.out", "file: old\n"}}));
}

TEST_F(StageFileTest, NeitherFollowsNorReusesALeftoverTemporaryName)
{
    // What a crashed earlier process with the same id could have left, or
    // someone could have planted: the first temporary name as a link.
    const std::string leftover = ".koncni.out." + std::to_string(getpid()) + ".0";
    // The link points to nothing, so opening it for writing would create victim, which the
    // snapshot would show. The writer has to move on to another temporary name and leave the link
    // alone.
    fs::create_symlink("victim", leftover);

    ReplacedFile file("koncni.out");
    file.Append("new\n");
    ASSERT_EQ(file.Commit(), std::nullopt);
    EXPECT_EQ(SnapshotOf(m_directory.Path()),
              (DirectorySnapshot{{leftover, "link to victim"}, {"koncni.out", "file: new\n"}}));
}

TEST_F(StageFileTest, WritesAPointAsTheDecimalSeparatorInACommaLocale)
{
    // Stays in force until the test ends, so it covers both the formatting and the Commit().
    const CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    ReplacedFile file("int1.out");
    file.AppendFixed6(0.297804);
    ASSERT_EQ(file.Commit(), std::nullopt);
    EXPECT_EQ(ReadFileText("int1.out"), "0.297804");
}
