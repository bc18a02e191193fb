// One stage file found on disk compared, line by line, with the text the
// stage forms for it in memory. The expected text comes in pieces as the
// stage forms it and the found file is read a buffer at a time, so neither
// file is ever held whole.
#pragma once

#include "core/comparison/LineDifference.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The meaning of an expected line, by its number (from 1).
using LineMeaning = std::function<std::string(std::int64_t line)>;

struct DifferentLine {
    // Differs: both files hold the line, with other text. Extra: the
    // student's file holds a line the reference has not (an inserted line,
    // or one after the expected end). Missing: a reference line the
    // student's file lacks (a dropped line, or one after the found end).
    enum class Kind { Differs, Extra, Missing };

    Kind kind = Kind::Differs;
    std::int64_t line = 0;       // the reference's line number (from 1); with Extra, the one it follows
    std::int64_t foundLine = 0;  // the student's line number; with Missing, the line that stands in its place
    std::string meaning;   // empty for a line beyond the expected end
    std::string expected;  // without the line end; at most kShownLineLength characters
    std::string found;
    LineDifference difference;
};

struct FileComparison {
    // FormatOnly: every line's numbers and words agree once the format
    // (line ends, blanks, tabs, a byte-order mark, the printing of a
    // number) is set aside. SymbolicLink: not followed and not read.
    // NotCompared: no reference was formed for it (the scene was refused).
    enum class Outcome { Agrees, FormatOnly, Differs, Missing, Unreadable, SymbolicLink, NotCompared };

    std::string fileName;  // the stage file's name, e.g. "koncni.out"
    std::string foundAs;   // the name it was found under, inside the folder, when not fileName ("TINTRAX.OUT")
    Outcome outcome = Outcome::Agrees;
    std::string unreadableReason;  // with Unreadable: why the file could not be read
    std::int64_t expectedLines = 0;
    std::int64_t differentLines = 0;    // lines on both sides that differ
    std::vector<DifferentLine> shown;   // the first kShownDifferences of them
    std::int64_t crlfLines = 0;         // found lines that end in "\r\n"
    std::int64_t firstCrlfLine = 0;
    std::int64_t extraLines = 0;        // found lines after the expected end
    std::string firstExtraLine;
    std::int64_t missingLines = 0;      // expected lines after the found end
    std::string firstMissingMeaning;
    bool lastLineUnended = false;       // the found file's last line has no line end
    std::int64_t firstDifferentLine = 0;  // in the student's file, the first line that is not as expected; 0 if none
    // Each kind of format difference once, as a sentence: "every line lacks
    // its trailing blank", "12 lines end in \"\\r\\n\"".
    std::vector<std::string> formatDifferences;
    // What is wrong with the file as a whole, when one thing explains it:
    // "the same pixels in another order", "x and y swapped in every line".
    std::string wholeFile;
    std::int64_t bytesRead = 0;  // how much of the student's file was read
    bool readInFull = true;      // false: reading stopped once the file was clearly past the reference
};

inline constexpr std::size_t kShownDifferences = 5;
inline constexpr std::size_t kShownLineLength = 200;

class FoundFileReader;

class StageFileComparison {
public:
    StageFileComparison(std::string fileName, const std::string& path, double tolerance, LineMeaning meaning);
    ~StageFileComparison();

    StageFileComparison(const StageFileComparison&) = delete;
    StageFileComparison& operator=(const StageFileComparison&) = delete;

    // The next piece of the expected text: any length, cut anywhere.
    void Expect(std::string_view text);

    // After the last piece: reads what is left of the found file.
    FileComparison Finish();

private:
    void CompareExpectedLine(std::string_view expected);
    void NoteDifference(std::string_view expected, std::string_view found, LineDifference difference);

    FileComparison m_result;
    std::unique_ptr<FoundFileReader> m_found;  // null when the file could not be opened
    double m_tolerance;
    LineMeaning m_meaning;
    std::string m_partialLine;  // an expected line cut between two pieces
};
