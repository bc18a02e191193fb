// A class's comparison as one HTML page a teacher can open, print or hand
// on: first an overview of the class, a row per student with a coloured
// verdict per stage file, failing students first; then what the class got
// wrong, and a card per folder with its verdicts, its causes, pictures that
// open at full size and the first differences of each file. The page needs
// no network and no script: every picture is inside it once, as a data:
// URI in the style sheet, and every text from a student is escaped.
#pragma once

#include "core/Result.h"
#include "core/files/FileError.h"
#include "pictures/DifferencePicture.h"
#include "pictures/PngEncoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reports {

struct ReportDifference {
    std::int64_t line = 0;       // the reference's line number
    std::int64_t foundLine = 0;  // the student's, which "FILE:LINE:" names
    std::string meaning;  // what the expected line stands for; may be empty
    std::string what;     // "number 2 differs: 101 expected, 102 found"
    std::string expected;
    std::string found;
};

// A mistake named: the gradebook's word from its closed list, and the
// sentence the text report says it in (may be empty).
struct ReportDiagnosis {
    std::string word;      // "row-last-pixel-missing", "empty-folder"
    std::string sentence;  // "each row's last pixel is missing, in 369 of 369 rows"
};

struct ReportFile {
    std::string name;     // "koncni.out"
    std::string verdict;  // the gradebook's word: "agrees", "format-only", "differs", "missing", ...
    std::int64_t differentLines = 0;
    std::int64_t missingLines = 0;
    std::int64_t extraLines = 0;
    std::vector<ReportDifference> firstDifferences;
    std::int64_t formatOnlyLines = 0;          // of differentLines, those that differ only in their format
    std::vector<std::string> formatProblems;   // each kind of format difference, as a sentence
    std::string cause;                         // what explains the whole file, when one thing does
    std::vector<ReportDiagnosis> diagnoses;    // the gradebook's diagnoses of the file
};

struct ReportPicture {
    std::string caption;  // "Reference", "Student", "Difference"
    pictures::PngBytes png;
    int width = 0;   // the PNG's own size
    int height = 0;
    std::string note;  // said under the caption: what the picture magnifies, how it is drawn
    bool magnified = false;  // already magnified: shown at its own size, so that its scale holds
};

struct FolderReport {
    std::string folder;   // as given on the command line
    std::string student;  // the folder's own name, as the gradebook names the student
    bool agrees = false;
    std::string verdict;  // the folder's verdict word: "agrees", "format-only", "differs", ...
    double score = 0;     // the gradebook's: the stage files that agree, or the sum of their points
    std::vector<ReportFile> files;
    std::vector<ReportDiagnosis> diagnoses;  // about the folder as a whole
    std::optional<pictures::PixelCounts> pixels;   // of koncni.out, when it could be paired
    std::int64_t unreadableLines = 0;    // koncni.out lines that are no pixel
    std::int64_t outsidePixels = 0;      // koncni.out pixels outside the client area
    std::vector<std::string> notes;      // anything else worth telling, as sentences
    std::vector<ReportPicture> pictures;
};

struct ClassReport {
    std::string comparedWith;  // the scene and the tolerance, as a sentence
    std::vector<FolderReport> folders;
};

// The whole page.
std::string ClassReportPage(const ClassReport& report);

// One student's own page: their card alone, with no overview and no word of
// anyone else; `comparedWith` as in the class's page.
std::string FeedbackPage(const std::string& comparedWith, const FolderReport& folder);

// Writes the page to `path`, replaced whole as the stage files are.
core::Result<void, core::FileError> WriteClassPage(const std::string& path, const ClassReport& report);

}  // namespace reports
