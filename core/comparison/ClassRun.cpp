/*
 * Grades a list of folders against one reference and prints the result for people. GradeClass
 * scans the folders, has them compared in a single call and joins scan and comparison by index
 * into one record a folder; the verdict comes last, as it is drawn from that record.
 * WriteClassReport and its helpers only read the finished grade, so a report can be written from
 * it more than once. Folder names and accident details go through QuotedForMessage before they are
 * printed.
 */
#include "core/comparison/ClassRun.h"

#include "core/comparison/SubmissionFolder.h"
#include "core/files/StageFileNames.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"

#include <algorithm>

namespace {

FolderVerdict VerdictOf(const FolderGrade& folder, bool readable)
{
    // Readability is asked first because a refused scene sets the refusal on every folder's
    // comparison, the unreadable ones' too; asked later, a missing folder would be reported as
    // refused.
    if (!readable)
        return FolderVerdict::NoFolder;
    if (folder.comparison.refusal.has_value())
        return FolderVerdict::Refused;
    if (folder.comparison.AllAgree())
        return FolderVerdict::Agrees;
    // AllAgree has failed by now, so agreement with the format set aside means that at least one
    // file differs in format alone.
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

std::string AccidentSentence(const AccidentNote& accident)
{
    const std::string detail = QuotedForMessage(accident.detail);
    switch (accident.kind) {
    case SubmissionAccident::NoSuchFolder:
        return "no such folder";
    case SubmissionAccident::UnreadableFolder:
        return "the folder cannot be read";
    case SubmissionAccident::EmptyFolder:
        return "the folder is empty";
    case SubmissionAccident::OtherCase:
        return detail + ": a stage file under another case, compared as it is";
    case SubmissionAccident::OneFolderDeeper:
        return "the files are one folder deeper, in " + detail + ", and were compared there";
    case SubmissionAccident::Archive:
        return detail + ": an archive, not unpacked";
    case SubmissionAccident::ExtraFiles:
        return "other files: " + QuotedForMessage(accident.detail, kShownPathLength);
    case SubmissionAccident::SymbolicLink:
        return detail + ": a symbolic link, not the file itself; not followed";
    // One more than the slashes: the detail "a/b/c" has two and gives "3 folders deeper".
    case SubmissionAccident::FoldersDeeper:
        return "the files are " + std::to_string(std::count(accident.detail.begin(), accident.detail.end(), '/') + 1)
            + " folders deeper, in " + detail + ", and were compared there";
    case SubmissionAccident::OtherExtension:
        return detail + ": a stage file under another extension, compared as it is";
    case SubmissionAccident::LinkedFolder:
        // An empty detail stands for a link that leads out of the graded folders; one that stays
        // inside carries the path that was read.
        return accident.detail.empty()
            ? "the folder is a symbolic link to a folder outside those being graded; not read"
            : "the folder is a symbolic link to " + detail + ", inside the folders being graded; read there";
    case SubmissionAccident::ChangedDuringRun:
        return detail + ": changed while the class was graded (still being copied?); grade it again";
    }
    return {};
}

// "x.zip: an archive, not unpacked; and 999,990 more"
std::string AccidentLine(const AccidentNote& accident)
{
    std::string line = AccidentSentence(accident);
    if (accident.more > 0 && accident.kind != SubmissionAccident::ExtraFiles)
        line += "; and " + GroupedNumber(accident.more) + " more";
    return line;
}

// A stage file that was not as the scan saw it once the comparison was
// over may have been compared half written.
void NoteChanges(FolderGrade& folder, const SubmissionFiles& files)
{
    for (std::size_t i = 0; i < kStageFileNames.size(); ++i)
        if (ChangedSinceScan(files, i))
            folder.accidents.push_back(
                {SubmissionAccident::ChangedDuringRun, files.foundAs[i].empty() ? files.names[i] : files.foundAs[i]});
}

std::string FolderSummary(const ClassGrade& grade)
{
    // Indexed by the verdict's numeric value: the lines below count on Agrees being 0 and
    // FormatOnly being 1, and on no verdict above 4, so a change to the enumeration must be
    // followed here.
    std::array<int, 5> counts{};
    for (const FolderGrade& folder : grade.folders)
        ++counts[static_cast<std::size_t>(folder.verdict)];
    std::string summary = "Summary: " + GroupedNumber(counts[0]) + " of "
        + GroupedNumber(static_cast<std::int64_t>(grade.folders.size())) + " folders agree";
    const std::array<FolderVerdict, 4> others{
        FolderVerdict::FormatOnly, FolderVerdict::Differs, FolderVerdict::NoFolder, FolderVerdict::Refused};
    // Verdicts that no folder has are left out: with 9 of 12 folders agreeing and 3 differing, a
    // single part follows "9 of 12 folders agree", the word for Differs and 3.
    for (const FolderVerdict verdict : others)
        if (counts[static_cast<std::size_t>(verdict)] > 0)
            summary += "; " + std::string(FolderVerdictWord(verdict)) + ": "
                + GroupedNumber(counts[static_cast<std::size_t>(verdict)]);
    if (grade.setting.ignoreFormat && counts[1] > 0)
        summary += " (counted as agreeing, --ignore-format)";
    return summary;
}

void WriteClassTable(std::ostream& out, const ClassGrade& grade)
{
    out << "Class:\n";
    for (const FolderGrade& folder : grade.folders) {
        out << "  " << QuotedForMessage(folder.folder, kShownPathLength) << ": " << FolderVerdictWord(folder.verdict);
        if (folder.verdict != FolderVerdict::NoFolder)
            for (const FileComparison& file : folder.comparison.files)
                out << "; " << file.fileName << " " << FileVerdictWord(file);
        for (const std::string_view word : AccidentWords(folder))
            out << "; " << word;
        out << "\n";
    }
}

}  // namespace

ClassGrade GradeClass(const std::vector<std::string>& folders, const GradingSetting& setting)
{
    ClassGrade grade;
    // The scene named in the setting is only kept for the reports; the comparison uses the scene
    // already in the globals, so the caller must load it first.
    grade.setting = setting;
    std::vector<SubmissionFiles> submissions;
    submissions.reserve(folders.size());
    const GradedFolders graded(folders);
    for (const std::string& folder : folders)
        submissions.push_back(ScanSubmission(folder, graded));
    ComparisonSetting comparison;
    comparison.tolerance = setting.tolerance;
    comparison.shownDifferences = setting.shownDifferences;
    // An unreadable folder gets a result too, so results[i], submissions[i] and folders[i] stay
    // the same folder.
    std::vector<ReferenceComparison> results = CompareFoldersWithReference(submissions, comparison);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        FolderGrade folder;
        folder.folder = folders[i];
        folder.accidents = std::move(submissions[i].accidents);
        folder.comparison = std::move(results[i]);
        // Both notes need the finished comparison: the first reads its outcomes, the second looks
        // for files altered since the scan, which could still happen while they were being read.
        NoteLinks(folder);
        NoteChanges(folder, submissions[i]);
        folder.verdict = VerdictOf(folder, submissions[i].readable);
        grade.folders.push_back(std::move(folder));
    }
    return grade;
}

void WriteClassReport(std::ostream& out, const ClassGrade& grade)
{
    out << ComparedWithText(grade.setting) << "\n";
    const bool several = grade.folders.size() > 1;
    for (const FolderGrade& folder : grade.folders) {
        if (several)
            out << "\n" << QuotedForMessage(folder.folder, kShownPathLength) << ":\n";
        for (const AccidentNote& accident : folder.accidents)
            out << "  " << AccidentLine(accident) << "\n";
        // A lone unreadable folder gets its summary here; among several, its accidents and its row
        // in the class table tell what happened.
        if (folder.verdict == FolderVerdict::NoFolder) {
            if (!several)
                out << ComparisonSummary(folder.comparison) << "\n";
            continue;
        }
        WriteFileParagraphs(out, folder.comparison);
        if (several)
            out << ComparisonSummary(folder.comparison) << "\n";
    }
    if (!several) {
        // With no folders at all the report is just its header line.
        if (!grade.folders.empty() && grade.folders[0].verdict != FolderVerdict::NoFolder)
            out << ComparisonSummary(grade.folders[0].comparison) << "\n";
        return;
    }
    out << "\n";
    WriteClassTable(out, grade);
    out << FolderSummary(grade) << "\n";
}

std::string ComparedWithText(const GradingSetting& setting)
{
    // An empty scene name means the built-in triangle; with tolerance 0.5 and ignoreFormat set,
    // the line ends in ", tolerance 0.5, format set aside".
    const std::string scene = setting.scene.empty()
        ? std::string("the built-in triangle")
        : "the scene file " + QuotedForMessage(setting.scene, kShownPathLength);
    return "Compared with " + scene + ", tolerance " + ShortestRealText(setting.tolerance)
        + (setting.ignoreFormat ? ", format set aside" : "");
}
