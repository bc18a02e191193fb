// File-system faults met by the render mode, for each of the files it
// writes: the four stage files and the picture. Each fault must be told
// with the file's name and the reason, leave whatever stood in the file's
// place as it was, let the rest of the run write its files, and end the
// run with status 1. Two runs at once in one directory must not mix their
// files either.
#include "tests/e2e/PermissionUser.h"
#include "tests/e2e/ReferenceRunTest.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RenderOutputFiles.h"
#include "tests/support/SmallFileSystem.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The files of a render of the built-in scene, in the order it writes them.
constexpr int kWriteFailed = 1;

std::string OlderContent(const std::string& file)
{
    return "older content of " + file;
}

// Gives the directory and all in it to the user the program runs as in the
// permission cases, as if that user had made them.
void HandOver(const fs::path& directory)
{
    if (const auto why = HandToUserBoundByPermissions(directory))
        ADD_FAILURE() << why->toStdString();
}

// Why the permission cases cannot run in `directory`, or nothing when they
// can: the user bound by permissions must be able to run the program
// there.
std::optional<QString> WhyNotBoundByPermissions(const fs::path& directory)
{
    if (const auto why = HandToUserBoundByPermissions(directory))
        return why;
    const ProgramRun probe = RunProgram({"--render", "--help"}, directory, UserBoundByPermissions());
    if (probe.status != 0)
        return "the program cannot run in " + QString::fromStdString(directory.string()) + " as user "
            + QString::number(kUnprivilegedId) + " (" + probe.err.trimmed() + ")";
    return std::nullopt;
}

struct Fault {
    const char* what;
    // Puts the fault in the place of `file` in the working directory.
    std::function<void(const fs::path& file)> arrange;
    const char* reason;
    bool needsPermissions;      // only binds for a user other than root
};

const Fault kFaults[] = {
    {"a read-only file",
        [](const fs::path& file) {
            WriteText(file, OlderContent(file.filename()));
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        },
        "Permission denied", true},
    {"a directory",
        [](const fs::path& file) {
            fs::create_directory(file);
            WriteText(file / "kept", "kept");
        },
        "Is a directory", false},
    {"a symbolic link to another file",
        [](const fs::path& file) {
            WriteText(file.parent_path() / "victim", "not the program's");
            fs::create_symlink("victim", file);
        },
        "is a symbolic link", false},
    {"a symbolic link to nowhere", [](const fs::path& file) { fs::create_symlink("nowhere", file); },
        "is a symbolic link", false},
};

std::string CouldNotWrite(const std::string& file)
{
    return "Could not write \"" + file + "\": ";
}

// What "Files written:" lists when every file but the failed ones was
// written.
QString FilesWrittenLine(const std::vector<std::string>& failed)
{
    QString line = "Files written: ";
    bool first = true;
    for (const char* file : kRenderOutputFiles) {
        if (std::find(failed.begin(), failed.end(), file) != failed.end())
            continue;
        line += (first ? "" : ", ") + QString(file);
        first = false;
    }
    return line + (first ? "none\n" : "\n");
}

class FileFaults : public ReferenceRunTest {
protected:
    void SetUp() override
    {
        ReferenceRunTest::SetUp();
        MakeReference({"--render"});
    }

    // A fresh working directory holding every file with older content,
    // then the fault in the place of `file`.
    void Arrange(const Fault& fault, const std::string& file)
    {
        fs::remove_all(m_work);
        fs::create_directory(m_work);
        for (const char* each : kRenderOutputFiles)
            if (each != file)
                WriteText(m_work / each, OlderContent(each));
        fault.arrange(m_work / file);
    }

    // What the directory must hold after the run: the render's own files,
    // except where one failed; there, what was arranged.
    DirectorySnapshot Expected(const DirectorySnapshot& arranged, const std::vector<std::string>& failed) const
    {
        DirectorySnapshot expected = arranged;
        for (const char* file : kRenderOutputFiles)
            if (std::find(failed.begin(), failed.end(), file) == failed.end())
                expected[file] = FileEntry(ReadFileText(m_reference / file));
        return expected;
    }

    // One line of standard error names the file, gives the reason and says
    // that the previous file is unchanged.
    static void ExpectTold(const ProgramRun& run, const std::string& file, const std::string& reason)
    {
        const QString named = QString::fromStdString(CouldNotWrite(file));
        for (const QString& line : run.err.split('\n')) {
            if (!line.contains(named))
                continue;
            EXPECT_TRUE(line.contains(QString::fromStdString(reason))) << line.toStdString();
            EXPECT_TRUE(line.endsWith("The previous file is unchanged.")) << line.toStdString();
            return;
        }
        ADD_FAILURE() << "nothing said about " << file << " in: " << run.err.toStdString();
    }

    // Every fault in the place of every file, one file at a time.
    void RunFaults(bool withPermissions)
    {
        std::optional<unsigned> user;
        if (withPermissions) {
            // The user must be able to reach the working directory.
            fs::permissions(TestDirectory(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            if (const auto why = WhyNotBoundByPermissions(m_work))
                GTEST_SKIP() << why->toStdString();
            user = UserBoundByPermissions();
        }
        for (const Fault& fault : kFaults) {
            if (fault.needsPermissions != withPermissions)
                continue;
            for (const char* file : kRenderOutputFiles) {
                SCOPED_TRACE(std::string(fault.what) + " in the place of " + file);
                Arrange(fault, file);
                if (withPermissions)
                    HandOver(m_work);
                const DirectorySnapshot arranged = SnapshotOf(m_work);

                const ProgramRun run = RunProgram({"--render"}, m_work, user);

                EXPECT_EQ(run.status, kWriteFailed) << run.err.toStdString();
                ExpectTold(run, file, fault.reason);
                EXPECT_TRUE(run.out.endsWith(FilesWrittenLine({file}))) << run.out.toStdString();
                EXPECT_EQ(SnapshotOf(m_work), Expected(arranged, {file}));
            }
        }
    }
};

TEST_F(FileFaults, WhatStandsInAFilesPlaceIsLeftAndTheRestIsWritten)
{
    RunFaults(false);
}

TEST_F(FileFaults, AFileTheUserMayNotWriteIsLeftAndTheRestIsWritten)
{
    RunFaults(true);
}

TEST_F(FileFaults, AReadOnlyDirectoryKeepsEveryFile)
{
    fs::permissions(TestDirectory(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    if (const auto why = WhyNotBoundByPermissions(m_work))
        GTEST_SKIP() << why->toStdString();
    for (const char* file : kRenderOutputFiles)
        WriteText(m_work / file, OlderContent(file));
    HandOver(m_work);
    fs::permissions(m_work, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
            | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const DirectorySnapshot arranged = SnapshotOf(m_work);

    const ProgramRun run = RunProgram({"--render"}, m_work, UserBoundByPermissions());

    EXPECT_EQ(run.status, kWriteFailed);
    for (const char* file : kRenderOutputFiles)
        ExpectTold(run, file, "Permission denied");
    EXPECT_TRUE(run.out.endsWith("Files written: none\n")) << run.out.toStdString();
    EXPECT_EQ(SnapshotOf(m_work), arranged);
}

// Fills the file system that holds `directory` up to its last byte.
void FillUp(const fs::path& directory)
{
    std::ofstream filler(directory / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
        filler.flush();
    // The last partial block, byte by byte, until nothing more fits.
    filler.clear();
    while (filler.put('f') && filler.flush()) {
    }
}

TEST_F(FileFaults, AFullFileSystemKeepsTheFilesThatDoNotFit)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    // Room for every file but the span file, which is the largest by far.
    const SmallFileSystem small(m_work, "256k");
    if (const auto mounted = small.Mounted(); mounted.Failed())
        GTEST_SKIP() << mounted.Why();
    for (const char* file : kRenderOutputFiles)
        WriteText(m_work / file, OlderContent(file));
    const DirectorySnapshot arranged = SnapshotOf(m_work);
    ASSERT_GT(fs::file_size(m_reference / "koncni.out"), 256u << 10);

    const ProgramRun run = RunProgram({"--render"}, m_work);

    EXPECT_EQ(run.status, kWriteFailed);
    ExpectTold(run, "koncni.out", "No space left on device");
    EXPECT_TRUE(run.out.endsWith(FilesWrittenLine({"koncni.out"}))) << run.out.toStdString();
    EXPECT_EQ(SnapshotOf(m_work), Expected(arranged, {"koncni.out"}));
}

TEST_F(FileFaults, AFileSystemWithNoRoomLeftKeepsEveryFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const SmallFileSystem small(m_work, "64k");
    if (const auto mounted = small.Mounted(); mounted.Failed())
        GTEST_SKIP() << mounted.Why();
    for (const char* file : kRenderOutputFiles)
        WriteText(m_work / file, OlderContent(file));
    FillUp(m_work);
    const DirectorySnapshot arranged = SnapshotOf(m_work);

    const ProgramRun run = RunProgram({"--render"}, m_work);

    EXPECT_EQ(run.status, kWriteFailed);
    for (const char* file : kRenderOutputFiles)
        ExpectTold(run, file, "No space left on device");
    EXPECT_TRUE(run.out.endsWith("Files written: none\n")) << run.out.toStdString();
    EXPECT_EQ(SnapshotOf(m_work), arranged);
}

TEST_F(FileFaults, TwoRendersAtOnceLeaveEachFileWholeFromOneOfThem)
{
    // Two users in one directory at the same moment: every file must end up
    // as one of the two runs wrote it, never a mixture, and no temporary may
    // be left behind.
    const QStringList other{"--render", "--vertices", "300,90,0,140,260,0,460,240,0", "--colour", "50,70,90"};
    const fs::path otherReference = TestDirectory() / "other";
    fs::create_directory(otherReference);
    ASSERT_EQ(RunProgram(other, otherReference).status, 0);

    constexpr int kRaces = 10;
    for (int race = 0; race < kRaces; ++race) {
        SCOPED_TRACE("race " + std::to_string(race));
        QProcess first;
        QProcess second;
        for (QProcess* process : {&first, &second})
            process->setWorkingDirectory(QString::fromStdString(m_work.string()));
        first.start(TINTRAX_EXECUTABLE, {"--render"});
        second.start(TINTRAX_EXECUTABLE, other);
        ASSERT_TRUE(first.waitForFinished(60'000) && second.waitForFinished(60'000));
        ASSERT_EQ(first.exitCode(), 0);
        ASSERT_EQ(second.exitCode(), 0);

        const DirectorySnapshot after = SnapshotOf(m_work);
        EXPECT_EQ(after.size(), std::size(kRenderOutputFiles)) << "a temporary was left behind";
        for (const char* file : kRenderOutputFiles) {
            const std::string content = ReadFileText(m_work / file);
            EXPECT_TRUE(content == ReadFileText(m_reference / file) || content == ReadFileText(otherReference / file))
                << file << " is from neither run";
        }
    }
}

}  // namespace
