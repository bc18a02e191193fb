// A class graded in one run, from its records: each folder's verdict, its
// accidents and its files' verdicts, for a small class made of the
// built-in scene's own stage files with one accident or mistake each.
#include "core/files/StageFileNames.h"
#include "grading/ClassGrade.h"
#include "grading/ClassRun.h"
#include "tests/core/StageTest.h"
#include "tests/support/DirectorySnapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace core;
using namespace grading;

namespace fs = std::filesystem;

namespace {

struct FolderCase {
    const char* name;
    // Makes the folder from the reference's files in "ref".
    std::function<void(const fs::path& folder)> make;
    FolderVerdict verdict;
    std::vector<std::string_view> accidents;
    // Each stage file's verdict, in the table's order.
    std::vector<std::string_view> files;
};

void CopyReference(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const char* name : kStageFileNames)
        fs::copy_file(fs::path("ref") / name, folder / name);
}

const std::vector<std::string_view> kAllAgree{"agrees", "agrees", "agrees", "agrees"};

const FolderCase kFolders[] = {
    {"agree", CopyReference, FolderVerdict::Agrees, {}, kAllAgree},
    {"missing",
        [](const fs::path& folder) {
            CopyReference(folder);
            fs::remove(folder / "test.out");
        },
        FolderVerdict::Differs, {}, {"agrees", "agrees", "missing", "agrees"}},
    {"changed",
        [](const fs::path& folder) {
            CopyReference(folder);
            std::string text = ReadFileText(folder / "int1.out");
            text[text.find('0')] = '9';
            WriteText((folder / "int1.out").string(), text);
        },
        FolderVerdict::Differs, {}, {"agrees", "differs", "agrees", "agrees"}},
    {"trailing-blanks",
        [](const fs::path& folder) {
            CopyReference(folder);
            std::string text = ReadFileText(folder / "int1.out");
            for (std::size_t at = text.find(" \n"); at != std::string::npos; at = text.find(" \n", at))
                text.erase(at, 1);
            WriteText((folder / "int1.out").string(), text);
        },
        FolderVerdict::FormatOnly, {}, {"agrees", "format-only", "agrees", "agrees"}},
    {"other-case",
        [](const fs::path& folder) {
            CopyReference(folder);
            fs::rename(folder / "koncni.out", folder / "Koncni.out");
        },
        FolderVerdict::Agrees, {"other-case"}, kAllAgree},
    {"one-folder-deeper",
        [](const fs::path& folder) { CopyReference(folder / "naloga"); },
        FolderVerdict::Agrees, {"one-folder-deeper"}, kAllAgree},
    {"extra-files",
        [](const fs::path& folder) {
            CopyReference(folder);
            WriteText((folder / "notes.txt").string(), "notes\n");
        },
        FolderVerdict::Agrees, {"extra-files"}, kAllAgree},
    {"empty-folder", [](const fs::path& folder) { fs::create_directories(folder); }, FolderVerdict::Differs,
        {"empty-folder"}, {"missing", "missing", "missing", "missing"}},
    {"no-such-folder", [](const fs::path&) {}, FolderVerdict::NoFolder, {"no-such-folder"}, {}},
};

class ClassRunTest : public StageTest {};

// Every folder is a record of its own, in the order given: an accident
// is noted and the files are still compared where they are; a folder with
// nothing to compare stops nobody. Grading writes nothing anywhere.
TEST_F(ClassRunTest, EachFolderIsGradedWithItsAccidentsAndItsFilesVerdicts)
{
    StoreBuiltInInput();
    fs::create_directory("ref");
    fs::current_path("ref");
    RunBothCommands();
    fs::current_path("..");
    std::vector<std::string> folders;
    for (const FolderCase& c : kFolders) {
        c.make(fs::path("class") / c.name);
        folders.push_back("class/" + std::string(c.name));
    }
    const DirectorySnapshot before = SnapshotOf(".");

    const ClassGrade grade = GradeClass(folders, GradingSetting{});
    EXPECT_EQ(SnapshotOf("."), before);
    ASSERT_EQ(grade.folders.size(), std::size(kFolders));
    EXPECT_FALSE(grade.AllAgree());
    for (std::size_t i = 0; i < grade.folders.size(); ++i) {
        const FolderCase& c = kFolders[i];
        const FolderGrade& folder = grade.folders[i];
        EXPECT_EQ(folder.folder, folders[i]) << c.name;
        EXPECT_EQ(FolderVerdictWord(folder.verdict), FolderVerdictWord(c.verdict)) << c.name;
        EXPECT_EQ(AccidentWords(folder), c.accidents) << c.name;
        if (c.files.empty()) {
            EXPECT_EQ(folder.comparison.compared, 0) << c.name;
            continue;
        }
        std::vector<std::string_view> files;
        for (const FileComparison& file : folder.comparison.files)
            files.push_back(FileVerdictWord(file));
        EXPECT_EQ(files, c.files) << c.name;
    }
}

// With --ignore-format a format-only folder agrees, and a class of only
// such folders agrees as a whole.
TEST_F(ClassRunTest, IgnoringTheFormatAFormatOnlyClassAgrees)
{
    StoreBuiltInInput();
    fs::create_directory("ref");
    fs::current_path("ref");
    RunBothCommands();
    fs::current_path("..");
    kFolders[0].make("class/agree");
    kFolders[3].make("class/trailing-blanks");
    GradingSetting setting;
    EXPECT_FALSE(GradeClass({"class/agree", "class/trailing-blanks"}, setting).AllAgree());
    setting.ignoreFormat = true;
    EXPECT_TRUE(GradeClass({"class/agree", "class/trailing-blanks"}, setting).AllAgree());
}

}  // namespace
