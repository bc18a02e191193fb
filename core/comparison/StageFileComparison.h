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
    std::int64_t line = 0;
    std::string meaning;   // empty for a line beyond the expected end
    std::string expected;  // as the report shows it: quoted, escaped and cut (QuotedForMessage)
    std::string found;
    LineDifference difference;
};

struct FileComparison {
    enum class Outcome { Agrees, Differs, Missing, Unreadable };

    std::string fileName;  // the stage file's name, e.g. "koncni.out"
    Outcome outcome = Outcome::Agrees;
    std::string unreadableReason;  // with Unreadable: why the file could not be read
    std::int64_t expectedLines = 0;
    std::int64_t differentLines = 0;    // lines on both sides that differ
    std::vector<DifferentLine> shown;   // the first kShownDifferences of them
    std::int64_t crlfLines = 0;         // found lines that end in "\r\n"
    std::int64_t firstCrlfLine = 0;
    std::int64_t extraLines = 0;        // found lines after the expected end
    std::string firstExtraLine;         // quoted, escaped and cut as `expected`
    std::int64_t missingLines = 0;      // expected lines after the found end
    std::string firstMissingMeaning;
    bool lastLineUnended = false;       // the found file's last line has no line end
};

inline constexpr std::size_t kShownDifferences = 5;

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
