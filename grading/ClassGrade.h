// A class graded in one run: every student's folder compared with the same
// reference, one record per folder in the order the folders were given.
// The human report, the gradebook files (CSV and JSON) and any other report
// of a class are all written from these records, so that each says the same.
#pragma once

#include "grading/ReferenceComparison.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grading {

// What went wrong with a submission as a whole, rather than with one of
// its files. Each has a fixed word for the gradebook (AccidentWord).
enum class SubmissionAccident {
    NoSuchFolder,      // "no-such-folder": the folder named does not exist
    UnreadableFolder,  // "unreadable-folder": it exists but cannot be listed, or is no folder
    EmptyFolder,       // "empty-folder": it holds nothing at all
    OtherCase,         // "other-case": a stage file under another case ("TINTRAX.OUT"), compared
    OneFolderDeeper,   // "one-folder-deeper": the files in a folder inside it, compared there
    Archive,           // "archive": an archive where the files belong, never unpacked
    ExtraFiles,        // "extra-files": files besides the four, listed; not a fault
    SymbolicLink,      // "symbolic-link": a stage file that is a symbolic link, not followed
    FoldersDeeper,     // "folders-deeper": the files two or three folders down, compared there
    OtherExtension,    // "other-extension": a stage file under another extension ("koncni.txt"), compared
    LinkedFolder,      // "symbolic-link-folder": the student's folder is a symbolic link
    ChangedDuringRun,  // "changed-during-run": a stage file changed while the class was graded
};

struct AccidentNote {
    SubmissionAccident kind;
    // What it concerns, as found in the folder: "TINTRAX.OUT", "naloga",
    // "naloga.zip", or the extra files' names joined with ", ". Raw bytes:
    // quote it with QuotedForMessage before it reaches a terminal.
    std::string detail;
    // How many more of the same kind the folder holds beyond those noted:
    // a folder of a million archives is noted by its first few.
    std::int64_t more = 0;
};

// The overall verdict of a folder, one word each (FolderVerdictWord).
enum class FolderVerdict {
    Agrees,      // "agrees": all four files agree
    FormatOnly,  // "format-only": no file differs but in its format, and at least one so
    Differs,     // "differs": a file differs, is missing or cannot be read
    NoFolder,    // "no-folder": nothing could be compared (no such folder, or unreadable)
    Refused,     // "refused": the scene needs more work than the program allows
};

struct FolderGrade {
    std::string folder;  // as given on the command line
    // The folder's own name, without the path before it and the trailing
    // slash: what a roster and a learning-management system know.
    std::string student;
    // What the folder's files have in common beyond each file's own
    // diagnoses: the files of another scene, the same wrong file as others.
    std::vector<DiagnosisNote> diagnoses;
    std::vector<AccidentNote> accidents;
    // The four files' comparison (files[i].fileName names each stage file;
    // each FileComparison holds its verdict, counts, the first differences
    // with their meanings and line numbers). Empty of comparisons
    // (compared == 0) when the folder could not be read.
    ReferenceComparison comparison;
    FolderVerdict verdict = FolderVerdict::Differs;
};

// What the class was compared against, for the report's header line.
struct GradingSetting {
    std::string scene;  // the scene file's name, or empty for the built-in triangle
    double tolerance = 0.0;
    bool ignoreFormat = false;       // --ignore-format: format-only counts as agreeing
    std::size_t shownDifferences = kShownDifferences;  // --max N
    // --points: what each stage file that agrees adds to the score, in the
    // stages' order.
    std::array<double, 4> points{1, 1, 1, 1};
};

// --roster: the students who should have handed in, with the columns the
// teacher keeps for each, carried into the gradebook as they are.
struct Roster {
    std::vector<std::string> carriedColumns;  // the header's names after the folder column
    struct Student {
        std::string name;                  // the folder's name
        std::vector<std::string> carried;  // as many as carriedColumns
    };
    std::vector<Student> students;
};

struct ClassGrade {
    GradingSetting setting;
    std::vector<FolderGrade> folders;  // in the order given
    std::optional<Roster> roster;
    std::vector<std::string> unsubmitted;  // the roster's students with no folder
    // Told once for the class, before the summary: a --scene that may be
    // missing, folders that are not on the roster.
    std::vector<std::string> warnings;

    // Every folder agrees (format-only folders too, with ignoreFormat), and
    // every student on the roster handed one in.
    bool AllAgree() const;
};

// The gradebook words.
std::string_view AccidentWord(SubmissionAccident accident);
// The words of a folder's accidents, each once, in the order first met:
// two files under another case are one "other-case".
std::vector<std::string_view> AccidentWords(const FolderGrade& folder);
std::string_view FolderVerdictWord(FolderVerdict verdict);
// The stage files that agree, each adding its --points (a format-only file
// too, with --ignore-format).
double FolderScore(const FolderGrade& folder, const GradingSetting& setting);
// The words of the folder's diagnoses and its files', each once.
std::vector<std::string_view> FolderDiagnosisWords(const FolderGrade& folder);
// "agrees", "format-only", "differs", "missing", "unreadable",
// "symbolic-link", "not-compared".
std::string_view FileVerdictWord(const FileComparison& file);

}  // namespace grading
