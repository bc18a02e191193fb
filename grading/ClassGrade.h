// A class graded in one run: every student's folder compared with the same
// reference, one record per folder in the order the folders were given.
// The human report, the gradebook files (CSV and JSON) and any other report
// of a class are all written from these records, so that each says the same.
#pragma once

#include "grading/ReferenceComparison.h"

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
};

struct AccidentNote {
    SubmissionAccident kind;
    // What it concerns, as found in the folder: "TINTRAX.OUT", "naloga",
    // "naloga.zip", or the extra files' names joined with ", ". Raw bytes:
    // quote it with QuotedForMessage before it reaches a terminal.
    std::string detail;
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
};

struct ClassGrade {
    GradingSetting setting;
    std::vector<FolderGrade> folders;  // in the order given

    // Every folder agrees (format-only folders too, with ignoreFormat).
    bool AllAgree() const;
};

// The gradebook words.
std::string_view AccidentWord(SubmissionAccident accident);
// The words of a folder's accidents, each once, in the order first met:
// two files under another case are one "other-case".
std::vector<std::string_view> AccidentWords(const FolderGrade& folder);
std::string_view FolderVerdictWord(FolderVerdict verdict);
// "agrees", "format-only", "differs", "missing", "unreadable",
// "symbolic-link", "not-compared".
std::string_view FileVerdictWord(const FileComparison& file);

}  // namespace grading
