// The scan of a student's folder: where each stage file is found (its own
// name, another case, another extension, one to three folders deeper), what
// is noted about the folder (archives and extra files, counted beyond the
// first few), a folder that is a symbolic link into the class or out of it,
// and a folder swapped for a link while it is read, which must never let
// the scan read what lies behind the link.
#include "core/files/StageFileNames.h"
#include "grading/ClassRun.h"
#include "grading/ReferenceComparison.h"
#include "grading/SubmissionFolder.h"
#include "reports/ClassTextReport.h"
#include "tests/core/StageTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

using namespace core;
using namespace grading;

namespace {

// A few bytes that are no stage file's right content.
constexpr const char* kStudentText = "student line\n";
constexpr const char* kTeacherText = "TEACHER-ONLY line\n";

void WriteFile(const fs::path& path, const std::string& text)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Each path is a file under the student's folder; one that ends in "/" is
// a folder.
void MakeFiles(const fs::path& folder, const std::vector<std::string>& paths)
{
    fs::create_directories(folder);
    for (const std::string& path : paths) {
        if (path.ends_with('/'))
            fs::create_directories(folder / path);
        else
            WriteFile(folder / path, kStudentText);
    }
}

std::vector<std::string> StageFilesIn(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const char* name : kStageFileNames)
        paths.push_back(folder + name);
    return paths;
}

std::vector<std::string> Numbered(const std::string& start, int count, const std::string& end)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(start + (i < 10 ? "0" : "") + std::to_string(i) + end);
    return names;
}

// "word: detail", and " +N" when more are counted than noted.
std::vector<std::string> Notes(const SubmissionFiles& files)
{
    std::vector<std::string> notes;
    for (const AccidentNote& accident : files.accidents)
        notes.push_back(std::string(AccidentWord(accident.kind)) + ": " + accident.detail
            + (accident.more > 0 ? " +" + std::to_string(accident.more) : ""));
    return notes;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ScanCase {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> notes;
    const char* koncniFoundAs;  // where koncni.out was found, inside the folder
    bool koncniFound = true;
};

const ScanCase kScanCases[] = {
    {"TheFourFiles", StageFilesIn(""), {}, ""},
    {"OtherCase", {"TINTRAX.OUT", "int1.out", "test.out", "Koncni.out"},
        {"other-case: TINTRAX.OUT", "other-case: Koncni.out"}, "Koncni.out"},
    {"OneFolderDeeper", StageFilesIn("naloga/"), {"one-folder-deeper: naloga"}, "naloga/koncni.out"},
    {"ThreeFoldersDeeper", Joined(StageFilesIn("a/b/c/"), {"a/notes.txt"}), {"folders-deeper: a/b/c"},
        "a/b/c/koncni.out"},
    {"TheShallowestFolderWithFilesIsTaken", Joined(StageFilesIn("a/"), {"b/c/koncni.out"}),
        {"one-folder-deeper: a", "extra-files: b"}, "a/koncni.out"},
    {"FourFoldersDeeperIsNotLookedInto", StageFilesIn("a/b/c/d/"), {"extra-files: a"}, "", false},
    {"TwoFoldersWithFilesNeitherTaken", {"x/koncni.out", "y/koncni.out"}, {"extra-files: x, y"}, "", false},
    {"OtherExtension", {"Tintrax.out", "int1.out", "test.out", "koncni.txt"}, {"other-extension: koncni.txt"},
        "koncni.txt"},
    {"NoExtensionDeeper", {"n/Tintrax.out", "n/koncni"}, {"one-folder-deeper: n", "other-extension: n/koncni"},
        "n/koncni"},
    {"AFolderIsNoOtherExtension", {"Tintrax.out", "koncni/"}, {"extra-files: koncni"}, "", false},
    {"TwoOtherExtensionsNeitherTaken", {"Tintrax.out", "koncni.txt", "koncni.dat"},
        {"extra-files: koncni.dat, koncni.txt"}, "", false},
    {"APictureIsNoStageFile", {"tintrax.png", "koncni.out"}, {"extra-files: tintrax.png"}, ""},
    {"ArchivesNotedByTheirFirstTenAndCounted", Joined({"koncni.out"}, Numbered("a", 12, ".zip")),
        Joined(Numbered("archive: a", 9, ".zip"), {"archive: a09.zip +2"}), ""},
    {"ExtraFilesListedByTheirFirstTenAndCounted", Joined({"koncni.out"}, Numbered("n", 11, ".txt")),
        {"extra-files: n00.txt, n01.txt, n02.txt, n03.txt, n04.txt, n05.txt, n06.txt, n07.txt, n08.txt, n09.txt and 1 "
         "more +1"},
        ""},
    {"EmptyFolder", {}, {"empty-folder: s"}, "", false},
};

class ScanCases : public StageTest, public testing::WithParamInterface<ScanCase> {};

TEST_P(ScanCases, FindTheFilesAndNoteTheFolder)
{
    const ScanCase& scan = GetParam();
    MakeFiles("s", scan.files);
    const SubmissionFiles files = ScanSubmission("s");
    EXPECT_TRUE(files.readable);
    EXPECT_EQ(Notes(files), scan.notes);
    EXPECT_EQ(files.foundAs[kSpanFileIndex], scan.koncniFoundAs);
    const OpenedForReading koncni = OpenStageFile(files, kSpanFileIndex);
    EXPECT_EQ(koncni.outcome == OpenedForReading::Outcome::Opened, scan.koncniFound) << koncni.why;
    if (koncni.descriptor >= 0)
        close(koncni.descriptor);
    const std::string expectedPath = std::string("s/") + (*scan.koncniFoundAs ? scan.koncniFoundAs : "koncni.out");
    EXPECT_EQ(files.paths[kSpanFileIndex], expectedPath);
}

INSTANTIATE_TEST_SUITE_P(Folders, ScanCases, testing::ValuesIn(kScanCases),
    [](const testing::TestParamInfo<ScanCase>& each) { return std::string(each.param.name); });

// A link inside the student's folder is never followed: not as the folder
// of the files, nor as a stage file.
TEST_F(StageTest, ALinkInsideTheFolderIsNotFollowed)
{
    MakeFiles("teacher", StageFilesIn(""));
    fs::create_directories("s");
    fs::create_directory_symlink("../teacher", "s/inner");
    fs::create_symlink("../teacher/int1.out", "s/int1.out");
    const SubmissionFiles files = ScanSubmission("s");
    EXPECT_EQ(Notes(files), std::vector<std::string>{"extra-files: inner"});
    EXPECT_EQ(OpenStageFile(files, kSpanFileIndex).outcome, OpenedForReading::Outcome::Missing);
    EXPECT_EQ(OpenStageFile(files, 1).outcome, OpenedForReading::Outcome::SymbolicLink);
}

TEST_F(StageTest, AFolderThatIsNoneIsTold)
{
    WriteFile("plain", kStudentText);
    EXPECT_EQ(Notes(ScanSubmission("missing")), std::vector<std::string>{"no-such-folder: missing"});
    EXPECT_EQ(Notes(ScanSubmission("plain")), std::vector<std::string>{"unreadable-folder: plain"});
    EXPECT_FALSE(ScanSubmission("plain").readable);
}

struct ChangeCase {
    const char* name;
    void (*change)();  // done between the scan and the check
    bool changed;
};

const ChangeCase kChangeCases[] = {
    {"Unchanged", [] {}, false},
    {"WrittenTo", [] { std::ofstream("s/naloga/koncni.out", std::ios::app) << "more\n"; }, true},
    {"Replaced",
        [] {
            WriteFile("s/new", kStudentText);
            fs::rename("s/new", "s/naloga/koncni.out");
        },
        true},
    {"Removed", [] { fs::remove("s/naloga/koncni.out"); }, true},
    {"FolderSwapped",
        [] {
            fs::rename("s/naloga", "s/old");
            MakeFiles("s", StageFilesIn("naloga/"));
        },
        true},
    // Another file of the folder is none of the stage file's business.
    {"AnotherFileWritten", [] { WriteFile("s/naloga/notes.txt", "x"); }, false},
};

class ChangeCases : public StageTest, public testing::WithParamInterface<ChangeCase> {};

// A stage file that is not as the scan saw it by the end of the run may
// have been compared half copied: the class run names it.
TEST_P(ChangeCases, AreToldBySizeTimeAndFile)
{
    MakeFiles("s", StageFilesIn("naloga/"));
    const SubmissionFiles files = ScanSubmission("s");
    GetParam().change();
    const std::array<bool, 4> changed = ChangedSinceScan(files);
    EXPECT_EQ(changed[kSpanFileIndex], GetParam().changed);
    EXPECT_FALSE(changed[1] && std::string(GetParam().name) != "FolderSwapped");
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeCases, testing::ValuesIn(kChangeCases),
    [](const testing::TestParamInfo<ChangeCase>& each) { return std::string(each.param.name); });

TEST_F(StageTest, AClassRunNamesAFileThatChangedWhileItWasGraded)
{
    StoreBuiltInInput();
    MakeFiles("s", StageFilesIn(""));
    // A file of the folder that keeps growing, as one still being copied.
    std::atomic<int> writes{0};
    std::atomic<bool> stop{false};
    std::thread copying([&] {
        for (int i = 0; !stop; ++i) {
            std::ofstream("s/koncni.out", std::ios::app) << i << "\n";
            ++writes;
        }
    });
    while (writes == 0)
        std::this_thread::yield();
    // A run takes milliseconds and the copy writes every few microseconds;
    // a machine under load may still let one run pass between two writes.
    std::vector<AccidentNote> noted;
    for (int run = 0; run < 20 && noted.empty(); ++run) {
        const ClassGrade grade = GradeClass({"s"}, GradingSetting{});
        for (const AccidentNote& accident : grade.folders[0].accidents)
            if (accident.kind == SubmissionAccident::ChangedDuringRun)
                noted.push_back(accident);
    }
    stop = true;
    copying.join();
    ASSERT_EQ(noted.size(), 1u);
    EXPECT_EQ(noted[0].detail, "koncni.out");
}

// A file longer than the reference by a little more than a mebibyte is
// read as far in a class as in a folder compared alone, so both tell the
// same of it.
TEST_F(StageTest, AFileIsReadAsFarInAClassAsAlone)
{
    StoreBuiltInInput();
    RunBothCommands();
    MakeFiles("s", {});
    for (const char* name : kStageFileNames)
        fs::copy_file(name, fs::path("s") / name);
    std::ofstream("s/int1.out", std::ios::app) << std::string((std::size_t{1} << 20) + 1000, 'x') << "\n";
    const FileComparison alone = CompareWithReference("s", 0.0).files[1];
    const std::vector<ReferenceComparison> inClass =
        CompareFoldersWithReference({ScanSubmission("s"), ScanSubmission("s")}, ComparisonSetting{});
    for (const ReferenceComparison& each : inClass) {
        EXPECT_EQ(each.files[1].readInFull, alone.readInFull);
        EXPECT_EQ(each.files[1].extraLines, alone.extraLines);
        EXPECT_EQ(each.files[1].bytesRead, alone.bytesRead);
    }
}

// The home folder of the system's administrator, as the user database has it.
std::string RootsHome()
{
    const passwd* root = getpwuid(0);
    return root != nullptr && root->pw_dir != nullptr ? root->pw_dir : "/";
}

struct LinkCase {
    const char* name;
    const char* link;    // in "class"
    std::string target;  // what it says
    const char* note;    // the folder's note
    bool read;
};

const LinkCase kLinkCases[] = {
    {"ToAnotherFolderOfTheClass", "sym-alice", "alice", "symbolic-link-folder: class/alice/", true},
    {"IntoAnotherFolderOfTheClass", "sym-deep", "alice/naloga", "symbolic-link-folder: class/alice/naloga", true},
    {"ToTheTeachersFolder", "sym-ref", "../reference", "symbolic-link-folder: ", false},
    {"ToTheRoot", "sym-root", "/", "symbolic-link-folder: ", false},
    {"ToRootsHome", "sym-home", RootsHome(), "symbolic-link-folder: ", false},
    {"ToTheProcess", "sym-proc", "/proc/self", "symbolic-link-folder: ", false},
    {"ToNothing", "sym-none", "nowhere", "symbolic-link-folder: ", false},
    // The class's own folder holds the other students' folders, and is none
    // of the folders being graded.
    {"ToTheClass", "sym-up", "..", "symbolic-link-folder: ", false},
};

class LinkedFolderCases : public StageTest, public testing::WithParamInterface<LinkCase> {};

// Graded as "class/*/" gives them: each a row of its own, read only where
// it leads into the folders being graded, and nothing listed of a folder
// outside them.
TEST_P(LinkedFolderCases, AreNamedAndReadOnlyInsideTheClass)
{
    const LinkCase& link = GetParam();
    MakeFiles("reference", StageFilesIn(""));
    MakeFiles("class/alice", Joined(StageFilesIn(""), {"naloga/"}));
    fs::create_directory_symlink(link.target, fs::path("class") / link.link);
    const std::string folder = std::string("class/") + link.link + "/";
    const GradedFolders graded({"class/alice/", folder});
    const SubmissionFiles files = ScanSubmission(folder, graded);
    ASSERT_FALSE(files.accidents.empty());
    EXPECT_EQ(Notes(files).front(), link.note);
    EXPECT_EQ(files.readable, link.read);
    const OpenedForReading koncni = OpenStageFile(files, kSpanFileIndex);
    if (!link.read) {
        EXPECT_EQ(files.accidents.size(), 1u) << Notes(files).back();
        EXPECT_NE(koncni.outcome, OpenedForReading::Outcome::Opened);
    }
    if (koncni.descriptor >= 0)
        close(koncni.descriptor);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedFolderCases, testing::ValuesIn(kLinkCases),
    [](const testing::TestParamInfo<LinkCase>& each) { return std::string(each.param.name); });

// Swaps `a` and `b` over and over until told to stop.
class Swapper {
public:
    Swapper(std::string a, std::string b)
        : m_thread([this, a = std::move(a), b = std::move(b)] {
            while (!m_stop)
                renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
        })
    {
    }
    ~Swapper()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

std::string ReadAll(int descriptor)
{
    std::string text;
    char buffer[256];
    for (ssize_t got = 0; (got = read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(descriptor);
    return text;
}

// "s/inner" flips between the student's own folder and a link to the
// teacher's while the scan reads it, with many files beside it to widen
// the window: whatever the scan finds, it never reads a teacher's file.
TEST_F(StageTest, AFolderSwappedForALinkWhileItIsReadIsNeverReadThroughTheLink)
{
    MakeFiles("teacher", StageFilesIn(""));
    for (const char* name : kStageFileNames)
        WriteFile(fs::path("teacher") / name, kTeacherText);
    MakeFiles("s", Joined(StageFilesIn("inner/"), Numbered("empty", 99, "")));
    for (int i = 0; i < 2000; ++i)
        std::ofstream("s/padding" + std::to_string(i));
    fs::create_directory_symlink("../teacher", "s/other");
    int foundInside = 0;
    {
        const Swapper swapper("s/inner", "s/other");
        for (int run = 0; run < 300; ++run) {
            const SubmissionFiles files = ScanSubmission("s");
            for (std::size_t i = 0; i < kStageFileNames.size(); ++i) {
                const OpenedForReading file = OpenStageFile(files, i);
                if (file.outcome != OpenedForReading::Outcome::Opened)
                    continue;
                const std::string text = ReadAll(file.descriptor);
                ASSERT_EQ(text, kStudentText) << files.paths[i];
                ++foundInside;
            }
        }
    }
    // The scan found the student's files on most runs, under either name.
    EXPECT_GT(foundInside, 0);
}

// The same through a whole class run: no crash, and the report never
// quotes the teacher's file.
TEST_F(StageTest, AClassRunWithASwappedFolderNeverQuotesTheOtherFolder)
{
    StoreBuiltInInput();
    for (const char* name : kStageFileNames)
        WriteFile(fs::path("teacher") / name, kTeacherText);
    MakeFiles("s", StageFilesIn("inner/"));
    for (int i = 0; i < 2000; ++i)
        std::ofstream("s/padding" + std::to_string(i));
    fs::create_directory_symlink("../teacher", "s/other");
    const Swapper swapper("s/inner", "s/other");
    for (int run = 0; run < 40; ++run) {
        std::ostringstream report;
        reports::WriteClassTextReport(report, GradeClass({"s", "s"}, GradingSetting{}));
        ASSERT_EQ(report.str().find("TEACHER-ONLY"), std::string::npos) << report.str();
    }
}

}  // namespace
