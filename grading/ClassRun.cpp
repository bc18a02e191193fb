#include "grading/ClassRun.h"

#include "core/files/RetryingCalls.h"
#include "core/files/StageFileNames.h"
#include "core/text/MessageText.h"
#include "grading/SubmissionFolder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>

#include <unistd.h>

using namespace core;

namespace grading {

namespace {

FolderVerdict VerdictOf(const FolderGrade& folder, bool readable)
{
    if (!readable)
        return FolderVerdict::NoFolder;
    if (folder.comparison.refusal.has_value())
        return FolderVerdict::Refused;
    if (folder.comparison.AllAgree())
        return FolderVerdict::Agrees;
    return folder.comparison.AgreesSettingFormatAside() ? FolderVerdict::FormatOnly : FolderVerdict::Differs;
}

// Stage files that are symbolic links are an accident of the folder too.
void NoteLinks(FolderGrade& folder)
{
    for (const FileComparison& file : folder.comparison.files)
        if (file.outcome == FileComparison::Outcome::SymbolicLink)
            folder.accidents.push_back(
                {SubmissionAccident::SymbolicLink, file.foundAs.empty() ? file.fileName : file.foundAs});
}

// A stage file that was not as the scan saw it once the comparison was
// over may have been compared half written.
void NoteChanges(FolderGrade& folder, const SubmissionFiles& files)
{
    const std::array<bool, 4> changed = ChangedSinceScan(files);
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (changed[i])
            folder.accidents.push_back(
                {SubmissionAccident::ChangedDuringRun, files.foundAs[i].empty() ? files.names[i] : files.foundAs[i]});
}

// The folder's own name: "class/alice/" is "alice", "." the current
// folder's name.
std::string StudentName(const std::string& folder)
{
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    std::filesystem::path path(name);
    std::string last = path.filename().string();
    if (last.empty() || last == "." || last == "..") {
        std::error_code error;
        const std::filesystem::path whole = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
        if (!error && !whole.filename().empty())
            last = whole.filename().string();
    }
    return last.empty() ? name : last;
}

// A file's bytes hashed (FNV-1a, 64 bits), read no further than its size
// said; nothing when it cannot be read. The file is opened where the scan
// found it, as the comparison opened it.
std::optional<std::uint64_t> ContentHash(const OpenedForReading& file)
{
    if (file.outcome != OpenedForReading::Outcome::Opened)
        return std::nullopt;
    std::uint64_t hash = 14695981039346656037ull;
    std::vector<char> buffer(1 << 16);
    std::int64_t left = file.status.st_size;
    while (left > 0) {
        const ssize_t got = ReadRetrying(file.descriptor, buffer.data(), buffer.size());
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i)
            hash = (hash ^ static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)])) * 1099511628211ull;
        left -= got;
    }
    close(file.descriptor);
    return hash;
}

// The most folders a "same as" sentence names.
constexpr std::size_t kFoldersNamed = 10;

// The same wrong file in two or more folders, by content: a hint for the
// teacher. Right files are alike by nature and are not looked at.
void NoteSameWrongFiles(ClassGrade& grade, const std::vector<SubmissionFiles>& submissions)
{
    for (std::size_t index = 0; index < kStageFileNames.size(); ++index) {
        std::map<std::pair<std::int64_t, std::uint64_t>, std::vector<std::size_t>> alike;
        for (std::size_t i = 0; i < grade.folders.size(); ++i) {
            const FileComparison& file = grade.folders[i].comparison.files[index];
            if (file.outcome != FileComparison::Outcome::Differs || file.fileSize == 0)
                continue;
            if (const std::optional<std::uint64_t> hash = ContentHash(OpenStageFile(submissions[i], index)))
                alike[{file.fileSize, *hash}].push_back(i);
        }
        for (const auto& [key, folders] : alike) {
            if (folders.size() < 2)
                continue;
            for (const std::size_t i : folders) {
                std::string others;
                std::size_t named = 0;
                for (const std::size_t j : folders) {
                    if (j == i || named == kFoldersNamed)
                        continue;
                    others += (named++ == 0 ? "" : ", ") + QuotedForMessage(grade.folders[j].folder, kShownPathLength);
                }
                if (folders.size() - 1 > named)
                    others += " and " + std::to_string(folders.size() - 1 - named) + " more";
                grade.folders[i].comparison.files[index].diagnoses.push_back({Diagnosis::SameAsOthers,
                    "the same file, byte for byte, as in " + others});
            }
        }
    }
}

// Most of a class graded against the built-in triangle holds the files of
// one other triangle: the teacher's --scene is likely missing.
void WarnOfAForgottenScene(ClassGrade& grade)
{
    if (!grade.setting.scene.empty() || grade.folders.size() < 3)
        return;
    std::map<std::string, std::size_t> scenes;
    for (const FolderGrade& folder : grade.folders)
        for (const DiagnosisNote& note : folder.comparison.files[kIntensityFileIndex].diagnoses)
            if (note.kind == Diagnosis::OtherScene)
                ++scenes[note.sentence];
    for (const auto& [sentence, count] : scenes)
        if (2 * count > grade.folders.size()) {
            const std::string vertices = sentence.substr(sentence.rfind("vertices ") + 9);
            grade.warnings.push_back(std::to_string(count) + " of " + std::to_string(grade.folders.size())
                + " folders hold the files of one triangle, with vertices " + vertices
                + ", not the built-in triangle: is --scene missing?");
        }
}
}  // namespace

ClassGrade GradeClass(const std::vector<std::string>& folders, const GradingSetting& setting)
{
    ClassGrade grade;
    grade.setting = setting;
    std::vector<SubmissionFiles> submissions;
    submissions.reserve(folders.size());
    const GradedFolders graded(folders);
    for (const std::string& folder : folders)
        submissions.push_back(ScanSubmission(folder, graded));
    ComparisonSetting comparison;
    comparison.tolerance = setting.tolerance;
    comparison.shownDifferences = setting.shownDifferences;
    std::vector<ReferenceComparison> results = CompareFoldersWithReference(submissions, comparison);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        FolderGrade folder;
        folder.folder = folders[i];
        folder.student = StudentName(folders[i]);
        folder.accidents = std::move(submissions[i].accidents);
        folder.comparison = std::move(results[i]);
        NoteLinks(folder);
        NoteChanges(folder, submissions[i]);
        folder.verdict = VerdictOf(folder, submissions[i].readable);
        grade.folders.push_back(std::move(folder));
    }
    NoteSameWrongFiles(grade, submissions);
    WarnOfAForgottenScene(grade);
    return grade;
}

}  // namespace grading
