// libFuzzer's entry point for a class of folders as students hand them in:
// the input is a list of steps that build a tree of folders, files and
// symbolic links under "class" (names in other cases and extensions,
// archives, folders inside folders, links to the teacher's folder, to "/"
// and to the process's own), and the class is then graded through the
// submission scan as --compare grades it, its report and gradebooks
// written, and each folder's koncni.out read for the pictures. Nothing of
// the teacher's folder may reach any of them, every note stays bounded, and
// the gradebooks keep their shape.
#include "core/files/StageFileNames.h"
#include "core/stages/Scene.h"
#include "core/stages/SceneReset.h"
#include "fuzz/ByteReader.h"
#include "fuzz/CsvRecords.h"
#include "fuzz/Require.h"
#include "fuzz/SmallScene.h"
#include "fuzz/StrictJson.h"
#include "grading/ClassRun.h"
#include "grading/SubmissionFolder.h"
#include "pictures/StagePoints.h"
#include "reports/ClassTextReport.h"
#include "reports/Gradebook.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

using namespace core;
using namespace grading;
using namespace pictures;
using namespace reports;

namespace {

// What the teacher's folder holds, each longer than any text a student's
// folder here can hold (a file of at most 63 bytes, names of at most
// twelve): a line, a file's name, and a hundred points at one place, where
// a student's file can list a few.
const std::string kTeacherLine = "TEACHER-ONLY-" + std::string(64, 'T');
const std::string kTeacherOnlyName = "teachers-answer-key-" + std::string(64, 'k');
constexpr int kTeacherX = 7777;
constexpr int kTeacherPoints = 100;

constexpr std::size_t kMostSteps = 48;

// Names a student gives, beside the fuzzer's own.
constexpr std::array<const char*, 18> kNames{"Tintrax.out", "int1.out", "test.out", "koncni.out", "TINTRAX.OUT",
    "Koncni.out", "koncni.txt", "koncni", "koncni.out.txt", "KONCNI.TXT", "naloga", "oddaja", "a.zip", "b.tar.gz",
    "notes.txt", "tintrax.png", "int1.dat", "Test.Out"};

// Where a link points: the class, the teacher, the root, a system folder,
// the process, a folder of the class, nowhere.
constexpr std::array<const char*, 10> kTargets{"..", "../..", "/", "/proc/self", "/etc", ".", "nowhere",
    "s0", "../teacher", "../../teacher"};

std::string NextName(ByteReader& bytes)
{
    const std::uint8_t pick = bytes.NextByte();
    if (pick < 200)
        return kNames[pick % kNames.size()];
    std::string name;
    const std::size_t length = 1 + bytes.NextByte() % 12;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(bytes.NextByte());
        name += c == '/' || c == '\0' ? '_' : c;
    }
    return name == "." || name == ".." ? "dots" : name;
}

std::string NextText(ByteReader& bytes)
{
    std::string text;
    const std::size_t length = bytes.NextByte() % 64;
    for (std::size_t i = 0; i < length && !bytes.AtEnd(); ++i)
        text += static_cast<char>(bytes.NextByte());
    return text;
}

void MakeTeacherFolder(const fs::path& teacher)
{
    fs::create_directories(teacher);
    for (const char* name : kStageFileNames) {
        std::ofstream file(teacher / name);
        file << kTeacherLine << "\n";
        for (int i = 1; i <= kTeacherPoints; ++i)
            file << i << " " << kTeacherX << " " << kTeacherX << " 0.5\n";
    }
    std::ofstream(teacher / kTeacherOnlyName) << kTeacherLine;
}

// Builds the class from the input's steps: folders, files and links placed
// in any folder made so far, and student folders that are links.
void BuildClass(ByteReader& bytes, const fs::path& root)
{
    std::vector<fs::path> folders{root / "class" / "s0"};
    fs::create_directories(folders[0]);
    std::error_code ignored;
    for (std::size_t step = 0; step < kMostSteps && !bytes.AtEnd(); ++step) {
        const std::uint8_t kind = bytes.NextByte() % 5;
        const fs::path& parent = folders[bytes.NextByte() % folders.size()];
        const fs::path place = parent / NextName(bytes);
        switch (kind) {
        case 0:
            if (fs::create_directory(place, ignored))
                folders.push_back(place);
            break;
        case 1:
        case 2:
            std::ofstream(place, std::ios::binary) << NextText(bytes);
            break;
        case 3:
            fs::create_directory_symlink(kTargets[bytes.NextByte() % kTargets.size()], place, ignored);
            break;
        default:
            fs::create_directory_symlink(kTargets[bytes.NextByte() % kTargets.size()],
                root / "class" / ("s" + std::to_string(1 + step)), ignored);
            break;
        }
    }
}

std::vector<std::string> ClassFolders(const fs::path& root)
{
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "class"))
        folders.push_back(entry.path().string() + "/");
    std::sort(folders.begin(), folders.end());
    return folders;
}

void RequireBoundedNotes(const FolderGrade& folder)
{
    const auto archives = std::count_if(folder.accidents.begin(), folder.accidents.end(),
        [](const AccidentNote& note) { return note.kind == SubmissionAccident::Archive; });
    Require(archives <= static_cast<std::ptrdiff_t>(kListedNames), "archives are noted by their first few");
    for (const FileComparison& file : folder.comparison.files)
        Require(std::count(file.foundAs.begin(), file.foundAs.end(), '/') <= kDeepestFilesFolder,
            "the files are looked for no deeper than the bound");
}

// koncni.out read for the pictures where the comparison found it.
void RequireNoTeacherPoint(const FolderGrade& folder)
{
    if (folder.verdict == FolderVerdict::NoFolder)
        return;
    const FileComparison& file = folder.comparison.files[kSpanFileIndex];
    const StagePoints points =
        ReadSpanPoints(OpenFoundFile(folder.folder, file.foundAs.empty() ? file.fileName : file.foundAs), 1 << 16);
    const auto teachers = std::count_if(
        points.points.begin(), points.points.end(), [](const PenPoint& point) { return point.x == kTeacherX; });
    Require(teachers < kTeacherPoints / 2, "the pictures read nothing of the teacher's folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path root = fs::current_path() / "tree";
    fs::remove_all(root);
    MakeTeacherFolder(root / "teacher");
    ByteReader bytes(data, size);
    BuildClass(bytes, root);

    StoreSmallScene();
    const ClassGrade grade = GradeClass(ClassFolders(root), GradingSetting{});
    std::ostringstream report;
    WriteClassTextReport(report, grade);
    const std::string text = report.str();
    const std::string csv = GradebookCsv(grade);
    const std::string json = GradebookJson(grade);
    for (const std::string* written : {&text, &csv, &json}) {
        Require(written->find(kTeacherLine) == std::string::npos, "nothing of the teacher's folder is quoted");
        Require(written->find(kTeacherOnlyName) == std::string::npos, "nothing in the teacher's folder is listed");
    }
    const auto records = StrictCsvRecords(csv);
    Require(records.has_value() && records->size() == grade.folders.size() + 1, "a CSV record per folder");
    Require(IsStrictJson(json), "the JSON is strict JSON");
    for (const FolderGrade& folder : grade.folders) {
        RequireBoundedNotes(folder);
        RequireNoTeacherPoint(folder);
    }
    return 0;
}
