// A class's comparison as one HTML page a teacher can open, print or hand
// on: a row per folder with its verdicts, its counts, small pictures that
// open at full size, and the first differences of each file. The page
// needs no network and no script: the pictures are inside it as data:
// URIs, and every text from a student is escaped.
#pragma once

#include "core/files/FileError.h"
#include "pictures/DifferencePicture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reports {

struct ReportDifference {
    std::int64_t line = 0;
    std::string meaning;  // what the expected line stands for; may be empty
    std::string what;     // "number 2 differs: 101 expected, 102 found"
    std::string expected;
    std::string found;
};

struct ReportFile {
    std::string name;     // "koncni.out"
    std::string verdict;  // one word or a few: "agrees", "differs", "missing", ...
    std::int64_t differentLines = 0;
    std::int64_t missingLines = 0;
    std::int64_t extraLines = 0;
    std::vector<ReportDifference> firstDifferences;
};

struct ReportPicture {
    std::string caption;  // "Reference", "Student", "Difference"
    std::vector<std::uint8_t> png;
    int width = 0;
    int height = 0;
};

struct FolderReport {
    std::string folder;  // as given on the command line
    bool agrees = false;
    std::string verdict;  // the folder's verdict word: "agrees", "format-only", "differs", ...
    std::vector<ReportFile> files;
    std::optional<pictures::PixelCounts> pixels;  // of koncni.out, when it could be paired
    std::int64_t unreadableLines = 0;   // koncni.out lines that are no pixel
    std::int64_t outsidePixels = 0;     // koncni.out pixels outside the client area
    std::vector<std::string> notes;     // anything else worth telling, as sentences
    std::vector<ReportPicture> pictures;
};

struct ClassReport {
    std::string comparedWith;  // the scene and the tolerance, as a sentence
    std::vector<FolderReport> folders;
};

// The whole page.
std::string ClassReportPage(const ClassReport& report);

// Writes the page to `path`, replaced whole as the stage files are.
std::optional<core::FileError> WriteClassPage(const std::string& path, const ClassReport& report);

}  // namespace reports
