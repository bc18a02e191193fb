// One stage file found on disk compared, line by line, with the text the
// stage forms for it in memory. The expected text comes in pieces as the
// stage forms it and the found file is read a buffer at a time, so neither
// file is ever held whole: only a few lines on each side are kept while
// the comparison looks for an inserted or a dropped line.
#pragma once

#include "grading/Diagnosis.h"
#include "grading/LineDifference.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
struct OpenedForReading;
}

namespace grading {

// The meaning of an expected line, by its number (from 1).
using LineMeaning = std::function<std::string(std::int64_t line)>;

// What a stage file's lines hold, for the report: each line's meaning and
// the names of its numbers, in order ("x", "y", "StRobu").
struct LineDescription {
    LineMeaning meaning;
    FieldNames fields;
};

inline constexpr std::size_t kShownDifferences = 5;
// The most of a line a report shows; a line kept for a report keeps this much.
inline constexpr std::size_t kShownLineLength = 200;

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
    std::string expected;  // raw, without the line end, at most kShownLineLength bytes of it
    std::string found;
    std::int64_t expectedLength = 0;  // the whole lines' lengths
    std::int64_t foundLength = 0;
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
    // Lines on both sides that differ, also only in their format: in their
    // blanks, their printing of a number, a "\r" before the line end, a
    // byte-order mark before the first line, a last line without its end.
    std::int64_t differentLines = 0;
    std::int64_t formatOnlyLines = 0;   // of those, the lines that differ only in their format
    std::vector<DifferentLine> shown;   // the first differences (--max), of every kind but format-only
    // The first line whose text differs only in its format, beyond what is
    // set aside: its blanks or the printing of a number.
    std::optional<DifferentLine> formatExample;
    std::int64_t crlfLines = 0;         // found lines that end in "\r\n"
    std::int64_t firstCrlfLine = 0;
    bool byteOrderMark = false;         // the found file starts with one
    std::int64_t insertedLines = 0;     // found lines with no counterpart, before the expected end
    std::int64_t droppedLines = 0;      // expected lines with no counterpart, before the found end
    std::int64_t extraLines = 0;        // found lines after the expected end
    std::string firstExtraLine;         // raw, at most kShownLineLength bytes
    std::int64_t firstExtraLength = 0;
    std::int64_t missingLines = 0;      // expected lines after the found end
    std::string firstMissingMeaning;
    std::string firstMissingLine;       // the reference's text of it, at most kShownLineLength bytes
    bool lastLineUnended = false;       // the found file's last line has no line end
    std::int64_t firstDifferentLine = 0;  // in the student's file, the first line that is not as expected; 0 if none
    // Each kind of format difference once, as a sentence: "every line lacks
    // its trailing blanks".
    std::vector<std::string> formatDifferences;
    // What is wrong with the file as a whole, when one thing explains it:
    // "the same pixels in another order", "x and y swapped in every line".
    std::string wholeFile;
    // What the mistake is, where one thing explains the differences.
    std::vector<DiagnosisNote> diagnoses;
    std::int64_t bytesRead = 0;  // how much of the student's file was read
    std::int64_t fileSize = 0;   // its size as the system tells it
    bool readInFull = true;      // false: reading stopped once the file was clearly past the reference

    // The lines the file lacks, dropped inside it or missing at its end, and
    // the lines the reference has not, inserted or extra at the end: what
    // the gradebook and the class report count.
    std::int64_t LinesMissing() const { return droppedLines + missingLines; }
    std::int64_t LinesExtra() const { return insertedLines + extraLines; }
};

// How a comparison is made: the tolerance on numbers with a decimal point,
// the differences kept for the report, the names of a line's numbers.
struct ComparisonSetting {
    double tolerance = 0.0;
    std::size_t shownDifferences = kShownDifferences;
};

class FoundFileReader;
class PixelSetFingerprint;
class ValuePattern;

class StageFileComparison {
public:
    // `expectedAtMost`: an upper bound of the reference's size in bytes; a
    // file far larger is judged by its size, without being read.
    StageFileComparison(std::string fileName, const std::string& path, const ComparisonSetting& setting,
        LineDescription lines, std::int64_t expectedAtMost = INT64_MAX);
    // The file already opened (or not) by the caller, which knows where it
    // lies better than a path can say; the descriptor is taken.
    StageFileComparison(std::string fileName, const core::OpenedForReading& file, const ComparisonSetting& setting,
        LineDescription lines, std::int64_t expectedAtMost = INT64_MAX);
    ~StageFileComparison();

    StageFileComparison(const StageFileComparison&) = delete;
    StageFileComparison& operator=(const StageFileComparison&) = delete;

    // The next piece of the expected text: any length, cut anywhere.
    void Expect(std::string_view text);

    // After the last piece: reads what is left of the found file.
    FileComparison Finish();

private:
    struct KeptLine {
        std::string text;
        bool ended = true;
        // Its format differs by what the comparison sets aside before it
        // compares the text: a byte-order mark, a "\r", a missing line end.
        bool formatSetAside = false;
    };

    // A found line as NextFound() gives it, valid until the next read.
    struct FoundLine {
        std::string_view text;  // cleaned of what is set aside
        bool ended = true;
        bool formatSetAside = false;
    };

    std::size_t CompareInBulk(std::string_view text);
    void OnExpectedLine(std::string_view expected);
    std::optional<FoundLine> NextFound();
    bool PullFound();
    std::string_view Cleaned(std::string_view text);
    void Align(bool finishing);
    std::optional<std::pair<bool, std::size_t>> FindShift() const;
    bool Matches(std::string_view expected, std::string_view found) const;
    void ComparePair(std::string_view expected, const KeptLine& found);
    void NoteFormatOnly(unsigned kinds);
    void NoteDifferent(std::string_view expected, std::string_view found, LineDifference difference);
    void NoteInserted(std::string_view found);
    void NoteDropped(std::string_view expected);
    void NoteMissingAtEnd(std::string_view expected);
    void NoteExtraAtEnd(std::string_view found);
    void NoteFirstDifference(std::int64_t foundLine);
    void StartFingerprint();
    void SummariseFormat();
    void Judge();
    void Diagnose(std::int64_t realDifferences);

    FileComparison m_result;
    ComparisonSetting m_setting;
    LineDescription m_lines;
    std::unique_ptr<FoundFileReader> m_found;  // null when the file could not be opened
    std::unique_ptr<PixelSetFingerprint> m_fingerprint;  // from the first difference on
    std::unique_ptr<ValuePattern> m_values;  // what the differing values have in common
    std::int64_t m_firstBinaryLine = 0;      // the first found line with bytes no text holds
    std::string m_partialLine;  // an expected line cut between two pieces
    std::int64_t m_expectedBytes = 0;
    // The lines waiting while the comparison looks ahead for the place
    // where the two files meet again.
    std::deque<KeptLine> m_expected;
    std::deque<KeptLine> m_foundAhead;
    std::int64_t m_expectedDone = 0;  // reference lines settled
    std::int64_t m_foundDone = 0;     // student lines settled
    std::int64_t m_foundPulled = 0;
    bool m_foundEnded = false;
    std::array<std::int64_t, 8> m_formatLines{};
    std::array<std::int64_t, 8> m_firstFormatLine{};
    std::int64_t m_swappedLines = 0;
    std::string m_swappedWhat;
};

}  // namespace grading
