/*
 * Turns the verdicts of a graded class into what reports need: fixed words, a score per folder and
 * one answer for the whole class. Nothing here compares files; the functions only read outcomes
 * already stored in the grade. The ignoreFormat setting is applied both to the class answer and to
 * the score, so a change to its meaning has to be made in both.
 */
#include "grading/ClassGrade.h"

#include <algorithm>

namespace grading {

bool ClassGrade::AllAgree() const
{
    // One unsubmitted entry is enough to make this false, whatever the folders say. With no
    // folders and nothing unsubmitted it is true, as all_of is for an empty range.
    return unsubmitted.empty() && std::all_of(folders.begin(), folders.end(), [this](const FolderGrade& folder) {
        return folder.verdict == FolderVerdict::Agrees
            || (setting.ignoreFormat && folder.verdict == FolderVerdict::FormatOnly);
    });
}

std::string_view AccidentWord(SubmissionAccident accident)
{
    // There is no default, so a compiler that warns about switches can point out an enumerator
    // without a word. A value outside the cases gives an empty view.
    switch (accident) {
    case SubmissionAccident::NoSuchFolder:
        return "no-such-folder";
    case SubmissionAccident::UnreadableFolder:
        return "unreadable-folder";
    case SubmissionAccident::EmptyFolder:
        return "empty-folder";
    case SubmissionAccident::OtherCase:
        return "other-case";
    case SubmissionAccident::OneFolderDeeper:
        return "one-folder-deeper";
    case SubmissionAccident::Archive:
        return "archive";
    case SubmissionAccident::ExtraFiles:
        return "extra-files";
    case SubmissionAccident::SymbolicLink:
        return "symbolic-link";
    case SubmissionAccident::FoldersDeeper:
        return "folders-deeper";
    case SubmissionAccident::OtherExtension:
        return "other-extension";
    case SubmissionAccident::LinkedFolder:
        return "symbolic-link-folder";
    case SubmissionAccident::ChangedDuringRun:
        return "changed-during-run";
    }
    return {};
}

std::string_view FolderVerdictWord(FolderVerdict verdict)
{
    switch (verdict) {
    case FolderVerdict::Agrees:
        return "agrees";
    case FolderVerdict::FormatOnly:
        return "format-only";
    case FolderVerdict::Differs:
        return "differs";
    case FolderVerdict::NoFolder:
        return "no-folder";
    case FolderVerdict::Refused:
        return "refused";
    }
    return {};
}

std::vector<std::string_view> AccidentWords(const FolderGrade& folder)
{
    std::vector<std::string_view> words;
    for (const AccidentNote& accident : folder.accidents)
        if (std::find(words.begin(), words.end(), AccidentWord(accident.kind)) == words.end())
            words.push_back(AccidentWord(accident.kind));
    return words;
}

std::string_view FileVerdictWord(const FileComparison& file)
{
    switch (file.outcome) {
    case FileComparison::Outcome::Agrees:
        return "agrees";
    case FileComparison::Outcome::FormatOnly:
        return "format-only";
    case FileComparison::Outcome::Differs:
        return "differs";
    case FileComparison::Outcome::Missing:
        return "missing";
    case FileComparison::Outcome::Unreadable:
        return "unreadable";
    case FileComparison::Outcome::SymbolicLink:
        return "symbolic-link";
    case FileComparison::Outcome::NotCompared:
        return "not-compared";
    }
    return {};
}

double FolderScore(const FolderGrade& folder, const GradingSetting& setting)
{
    // These verdicts score nothing, even if some file outcomes are filled in.
    if (folder.verdict == FolderVerdict::NoFolder || folder.verdict == FolderVerdict::Refused)
        return 0;
    double score = 0;
    for (std::size_t i = 0; i < folder.comparison.files.size(); ++i) {
        const FileComparison::Outcome outcome = folder.comparison.files[i].outcome;
        if (outcome == FileComparison::Outcome::Agrees
            || (setting.ignoreFormat && outcome == FileComparison::Outcome::FormatOnly))
            score += setting.points[i];
    }
    return score;
}

std::vector<std::string_view> FolderDiagnosisWords(const FolderGrade& folder)
{
    // A copy, because the notes of the files are appended to it and the folder must stay
    // unchanged. The folder's own notes come first, then those of the files in their order.
    std::vector<DiagnosisNote> notes = folder.diagnoses;
    for (const FileComparison& file : folder.comparison.files)
        notes.insert(notes.end(), file.diagnoses.begin(), file.diagnoses.end());
    return DiagnosisWords(notes);
}

}  // namespace grading
