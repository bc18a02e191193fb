/*
 * Writes the plain text report of a graded class to a stream, from the header line to the closing
 * summary. Its shape depends on the number of folders: with more than one, each folder gets a
 * heading and its own summary, followed by a table of the class, the warnings and a count of
 * verdicts; with one, the table and the count are left out. Paragraphs about single stage files
 * come from WriteFileParagraphs and the line that sums up a folder from ComparisonSummary. What
 * happened to the submission itself is put into words here.
 */
#include "reports/ClassTextReport.h"

#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "core/text/RealText.h"
#include "reports/ComparisonReport.h"

#include <algorithm>
#include <array>

using namespace core;
using namespace grading;

namespace reports {

namespace {

// Turns one accident into a sentence without its "and more" count, which AccidentLine adds. Names
// from the submission are quoted before they reach the text, since they may hold any characters.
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
        // Quoted afresh with the length allowed for paths in place of the default used for the
        // other kinds.
        return "other files: " + QuotedForMessage(accident.detail, kShownPathLength);
    case SubmissionAccident::SymbolicLink:
        return detail + ": a symbolic link, not the file itself; not followed";
    case SubmissionAccident::FoldersDeeper:
        // Counts the separators in the relative path and adds one: "a/b/c" has two slashes and so
        // lies 3 folders deeper. A slash at the end would be counted as one folder too many.
        return "the files are " + std::to_string(std::count(accident.detail.begin(), accident.detail.end(), '/') + 1)
            + " folders deeper, in " + detail + ", and were compared there";
    case SubmissionAccident::OtherExtension:
        return detail + ": a stage file under another extension, compared as it is";
    case SubmissionAccident::LinkedFolder:
        // An empty detail is the sign that the link leads outside the graded folders; the sentence
        // then says so without naming the target.
        return accident.detail.empty()
            ? "the folder is a symbolic link to a folder outside those being graded; not read"
            : "the folder is a symbolic link to " + detail + ", inside the folders being graded; read there";
    case SubmissionAccident::ChangedDuringRun:
        return detail + ": changed while the class was graded (still being copied?); grade it again";
    }
    // Reached only by a value that is none of the kinds above; a new kind needs its own case, or
    // its line in the report stays blank.
    return {};
}

// "x.zip: an archive, not unpacked; and 999,990 more"
std::string AccidentLine(const AccidentNote& accident)
{
    // The extra count is left off for ExtraFiles, as NoteOf does for the HTML page, so that both
    // reports treat that kind alike.
    std::string line = AccidentSentence(accident);
    if (accident.more > 0 && accident.kind != SubmissionAccident::ExtraFiles)
        line += "; and " + GroupedNumber(accident.more) + " more";
    return line;
}

std::string FolderSummary(const ClassGrade& grade)
{
    // Indexed by the verdict's numeric value, so the enumeration must stay below five values, with
    // Agrees as 0, the count printed first.
    std::array<int, 5> counts{};
    for (const FolderGrade& folder : grade.folders)
        ++counts[static_cast<std::size_t>(folder.verdict)];
    std::string summary = "Summary: " + GroupedNumber(counts[0]) + " of "
        + GroupedNumber(static_cast<std::int64_t>(grade.folders.size())) + " folders agree";
    // Fixes the order in which the other verdicts are named. One that no folder has is skipped, so
    // a class where all agree gets the first part alone.
    const std::array<FolderVerdict, 4> others{
        FolderVerdict::FormatOnly, FolderVerdict::Differs, FolderVerdict::NoFolder, FolderVerdict::Refused};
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
        // A folder that was not found has no files worth listing, so its row goes straight from
        // the verdict to the words for its accidents and diagnoses.
        if (folder.verdict != FolderVerdict::NoFolder)
            for (const FileComparison& file : folder.comparison.files)
                out << "; " << file.fileName << " " << FileVerdictWord(file);
        for (const std::string_view word : AccidentWords(folder))
            out << "; " << word;
        for (const std::string_view word : FolderDiagnosisWords(folder))
            out << "; " << word;
        out << "\n";
    }
}

}  // namespace

void WriteClassTextReport(std::ostream& out, const ClassGrade& grade)
{
    out << ComparedWithText(grade.setting) << "\n";
    // Decides the layout for the rest of the function. An empty class counts as not several, and
    // then only the header and the warnings are written.
    const bool several = grade.folders.size() > 1;
    for (const FolderGrade& folder : grade.folders) {
        if (several)
            out << "\n" << QuotedForMessage(folder.folder, kShownPathLength) << ":\n";
        for (const AccidentNote& accident : folder.accidents)
            out << "  " << AccidentLine(accident) << "\n";
        // Nothing was compared, so the paragraphs are skipped. A lone folder gets its summary
        // here, and the test after the loop keeps it from being printed a second time.
        if (folder.verdict == FolderVerdict::NoFolder) {
            if (!several)
                out << ComparisonSummary(folder.comparison) << "\n";
            continue;
        }
        WriteFileParagraphs(out, folder.comparison);
        for (const DiagnosisNote& note : folder.diagnoses)
            out << "  " << note.sentence << " [" << DiagnosisWord(note.kind) << "]\n";
        if (several)
            out << ComparisonSummary(folder.comparison) << "\n";
    }
    if (!several) {
        for (const std::string& warning : grade.warnings)
            out << "Warning: " << warning << "\n";
        // The emptiness test must come first, since it guards the access to folders[0].
        if (!grade.folders.empty() && grade.folders[0].verdict != FolderVerdict::NoFolder)
            out << ComparisonSummary(grade.folders[0].comparison) << "\n";
        return;
    }
    out << "\n";
    WriteClassTable(out, grade);
    for (const std::string& warning : grade.warnings)
        out << "Warning: " << warning << "\n";
    out << FolderSummary(grade) << "\n";
}

std::string ComparedWithText(const GradingSetting& setting)
{
    // An empty path means that no scene file was given and the built-in scene was used.
    const std::string scene = setting.scene.empty()
        ? std::string("the built-in triangle")
        : "the scene file " + QuotedForMessage(setting.scene, kShownPathLength);
    return "Compared with " + scene + ", tolerance " + ShortestRealText(setting.tolerance)
        + (setting.ignoreFormat ? ", format set aside" : "");
}

}  // namespace reports
