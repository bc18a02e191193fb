#include "grading/ClassRun.h"

#include "core/files/StageFileNames.h"
#include "grading/SubmissionFolder.h"

#include <algorithm>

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

}  // namespace

ClassGrade GradeClass(const std::vector<std::string>& folders, const GradingSetting& setting)
{
    ClassGrade grade;
    grade.setting = setting;
    std::vector<SubmissionFiles> submissions;
    submissions.reserve(folders.size());
    for (const std::string& folder : folders)
        submissions.push_back(ScanSubmission(folder));
    ComparisonSetting comparison;
    comparison.tolerance = setting.tolerance;
    comparison.shownDifferences = setting.shownDifferences;
    std::vector<ReferenceComparison> results = CompareFoldersWithReference(submissions, comparison);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        FolderGrade folder;
        folder.folder = folders[i];
        folder.accidents = std::move(submissions[i].accidents);
        folder.comparison = std::move(results[i]);
        NoteLinks(folder);
        folder.verdict = VerdictOf(folder, submissions[i].readable);
        grade.folders.push_back(std::move(folder));
    }
    return grade;
}

}  // namespace grading
