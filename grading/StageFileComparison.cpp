#include "grading/StageFileComparison.h"

#include "core/files/RetryingCalls.h"
#include "core/files/StageFileNames.h"
#include "core/text/Blank.h"
#include "grading/FormatDifference.h"
#include "grading/FoundFileReader.h"
#include "grading/PixelSetFingerprint.h"
#include "grading/ValuePattern.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace core;

namespace grading {

namespace {

// How far an inserted or a dropped run of lines is looked for, and how
// many lines after it must then agree for the files to count as met again.
constexpr std::size_t kLongestShift = 8;
constexpr std::size_t kLinesToAgree = 3;
constexpr std::size_t kLookAhead = kLongestShift + kLinesToAgree;

// A student's file may be longer than the reference by its format (blanks,
// "\r\n", numbers printed longer), but not by twice as much and more.
constexpr std::int64_t kReadSlack = std::int64_t{1} << 20;

std::int64_t ReadLimit(std::int64_t expectedBytes)
{
    if (expectedBytes > (INT64_MAX - kReadSlack) / 2)
        return INT64_MAX;
    return 2 * expectedBytes + kReadSlack;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How many bytes `a` and `b` have in common from their start. A block at a
// time through memcmp, which compares many bytes at once, then byte by byte
// in the block where they part: a file that is right is compared at the
// speed of memory.
std::size_t CommonStartLength(const char* a, const char* b, std::size_t length)
{
    constexpr std::size_t kBlock = 4096;
    std::size_t same = 0;
    while (length - same >= kBlock && std::memcmp(a + same, b + same, kBlock) == 0)
        same += kBlock;
    while (same < length && a[same] == b[same])
        ++same;
    return same;
}

// The "\n"s in [data, data + size), in a loop the compiler turns into wide
// instructions (a count written with std::count is compared byte by byte).
std::int64_t CountLineEnds(const char* data, std::size_t size)
{
    std::int64_t count = 0;
    for (std::size_t i = 0; i < size; ++i)
        count += data[i] == '\n' ? 1 : 0;
    return count;
}

// Whether a found line, `cleaned` of what is set aside, differs from its
// text in the file by its format alone: a byte-order mark, a "\r", or the
// line end it lacks.
bool FormatSetAside(const FoundFileReader::Line& found, std::string_view cleaned)
{
    return cleaned.size() != found.text.size() || !found.ended;
}

// Bytes that no text file holds: NUL and the controls other than the tab,
// the line ends, the form feed and the escape.
bool HoldsBinaryBytes(std::string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\r' && c != '\f' && c != '\x1b';
    });
}

std::string Kept(std::string_view line)
{
    return std::string(line.substr(0, kShownLineLength));
}

}  // namespace

StageFileComparison::StageFileComparison(std::string fileName, const std::string& path,
    const ComparisonSetting& setting, LineDescription lines, std::int64_t expectedAtMost)
    : StageFileComparison(std::move(fileName), OpenPlainFileForReading(path, LinkRule::Refuse), setting,
        std::move(lines), expectedAtMost)
{
}

StageFileComparison::StageFileComparison(std::string fileName, const OpenedForReading& file,
    const ComparisonSetting& setting, LineDescription lines, std::int64_t expectedAtMost)
    : m_setting(setting)
    , m_lines(std::move(lines))
    , m_values(std::make_unique<ValuePattern>(m_lines.fields))
{
    m_result.fileName = std::move(fileName);
    switch (file.outcome) {
    case OpenedForReading::Outcome::Opened:
        break;
    case OpenedForReading::Outcome::Missing:
        m_result.outcome = FileComparison::Outcome::Missing;
        m_result.unreadableReason = file.why;
        return;
    case OpenedForReading::Outcome::SymbolicLink:
        m_result.outcome = FileComparison::Outcome::SymbolicLink;
        m_result.unreadableReason = file.why;
        return;
    case OpenedForReading::Outcome::NotPlainFile:
    case OpenedForReading::Outcome::Failed:
        m_result.outcome = FileComparison::Outcome::Unreadable;
        m_result.unreadableReason = file.why;
        return;
    }
    m_result.fileSize = file.status.st_size;
    if (file.status.st_size > ReadLimit(expectedAtMost)) {
        close(file.descriptor);
        m_result.readInFull = false;
        return;
    }
    m_found = std::make_unique<FoundFileReader>(file.descriptor);
}

StageFileComparison::~StageFileComparison() = default;

void StageFileComparison::Expect(std::string_view text)
{
    if (!m_partialLine.empty()) {
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            m_partialLine += text;
            return;
        }
        m_partialLine += text.substr(0, newline);
        OnExpectedLine(m_partialLine);
        m_partialLine.clear();
        text.remove_prefix(newline + 1);
    }
    while (!text.empty()) {
        if (const std::size_t taken = CompareInBulk(text)) {
            text.remove_prefix(taken);
            continue;
        }
        const auto* newline = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
        if (newline == nullptr) {
            m_partialLine = text;
            return;
        }
        const auto length = static_cast<std::size_t>(newline - text.data());
        OnExpectedLine(text.substr(0, length));
        text.remove_prefix(length + 1);
    }
}

// While the files agree, whole runs of lines are compared as bytes, as
// many as the piece and the reader's buffer hold, without cutting them into
// lines: the common case of a student's file that is right.
std::size_t StageFileComparison::CompareInBulk(std::string_view text)
{
    if (!m_found || m_foundEnded || m_foundPulled == 0 || !m_expected.empty() || !m_foundAhead.empty())
        return 0;
    m_found->SetLimit(ReadLimit(m_expectedBytes + static_cast<std::int64_t>(text.size())));
    const std::string_view found = m_found->Buffered(text.size());
    const std::size_t same = CommonStartLength(text.data(), found.data(), std::min(found.size(), text.size()));
    const void* lastNewline = same == 0 ? nullptr : memrchr(text.data(), '\n', same);
    if (lastNewline == nullptr)
        return 0;
    const auto taken = static_cast<std::size_t>(static_cast<const char*>(lastNewline) - text.data()) + 1;
    const std::int64_t lines = CountLineEnds(text.data(), taken);
    m_found->Consume(taken);
    m_result.expectedLines += lines;
    m_expectedBytes += static_cast<std::int64_t>(taken);
    m_expectedDone += lines;
    m_foundDone += lines;
    m_foundPulled += lines;
    return taken;
}

void StageFileComparison::OnExpectedLine(std::string_view expected)
{
    ++m_result.expectedLines;
    m_expectedBytes += static_cast<std::int64_t>(expected.size()) + 1;
    if (!m_found)
        return;
    if (!m_expected.empty()) {
        m_expected.push_back({std::string(expected), true});
        Align(false);
        return;
    }
    if (m_foundAhead.empty()) {
        // The common case, lines that agree, without a copy of either.
        const std::optional<FoundLine> found = NextFound();
        if (!found.has_value()) {
            NoteMissingAtEnd(expected);
            return;
        }
        if (found->text == expected) {
            ++m_expectedDone;
            ++m_foundDone;
            if (!found->ended)
                m_result.lastLineUnended = true;
            if (found->formatSetAside)
                NoteFormatOnly(0);
            return;
        }
        m_foundAhead.push_back({std::string(found->text), found->ended, found->formatSetAside});
    }
    m_expected.push_back({std::string(expected), true});
    Align(false);
}

// A found line without what the comparison sets aside and counts apart:
// a byte-order mark before the first line, a "\r" before the line end.
std::string_view StageFileComparison::Cleaned(std::string_view text)
{
    if (m_foundPulled == 1 && text.starts_with(kByteOrderMark)) {
        m_result.byteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    if (text.ends_with('\r')) {
        if (m_result.crlfLines++ == 0)
            m_result.firstCrlfLine = m_foundPulled;
        text.remove_suffix(1);
    }
    return text;
}

// The student's next line, cleaned, read no further than the reference's
// length allows; nothing once the file has ended.
std::optional<StageFileComparison::FoundLine> StageFileComparison::NextFound()
{
    if (m_foundEnded)
        return std::nullopt;
    m_found->SetLimit(ReadLimit(m_expectedBytes));
    const std::optional<FoundFileReader::Line> found = m_found->Next();
    if (!found.has_value()) {
        m_foundEnded = true;
        return std::nullopt;
    }
    ++m_foundPulled;
    if (m_firstBinaryLine == 0 && HoldsBinaryBytes(found->text))
        m_firstBinaryLine = m_foundPulled;
    const std::string_view text = Cleaned(found->text);
    return FoundLine{text, found->ended, FormatSetAside(*found, text)};
}

bool StageFileComparison::PullFound()
{
    const std::optional<FoundLine> found = NextFound();
    if (!found.has_value())
        return false;
    m_foundAhead.push_back({std::string(found->text), found->ended, found->formatSetAside});
    return true;
}

bool StageFileComparison::Matches(std::string_view expected, std::string_view found) const
{
    return expected == found
        || (m_setting.tolerance > 0.0 && !CompareLine(expected, found, m_setting.tolerance).has_value())
        || FormatOnlyDifference(expected, found, m_setting.tolerance).has_value();
}

namespace {

// The same but for blanks and tabs: quick enough to try every shift with.
bool SameButForBlanks(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        while (i < a.size() && IsBlank(a[i]))
            ++i;
        while (j < b.size() && IsBlank(b[j]))
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i++] != b[j++])
            return false;
    }
}

}  // namespace

// Where the two files meet again after the front lines: `true, k` when the
// student's file has k lines more before they do, `false, k` when it lacks
// k of the reference's lines.
std::optional<std::pair<bool, std::size_t>> StageFileComparison::FindShift() const
{
    const auto meets = [this](const std::deque<KeptLine>& longer, const std::deque<KeptLine>& other,
                           std::size_t shift, bool longerIsFound) {
        std::size_t agreeing = 0;
        for (; agreeing < kLinesToAgree && shift + agreeing < longer.size() && agreeing < other.size(); ++agreeing) {
            const std::string& a = longer[shift + agreeing].text;
            const std::string& b = other[agreeing].text;
            if (!SameButForBlanks(a, b) && !(m_setting.tolerance > 0.0 && Matches(a, b)))
                return false;
        }
        // Near the end of a file fewer lines are left to agree.
        const bool atAnEnd = shift + agreeing == longer.size() || agreeing == other.size();
        return agreeing == kLinesToAgree || (agreeing > 0 && atAnEnd && (m_foundEnded || longerIsFound));
    };
    for (std::size_t shift = 1; shift <= kLongestShift; ++shift) {
        if (meets(m_foundAhead, m_expected, shift, true))
            return std::pair{true, shift};
        if (meets(m_expected, m_foundAhead, shift, false))
            return std::pair{false, shift};
    }
    return std::nullopt;
}

void StageFileComparison::Align(bool finishing)
{
    while (!m_expected.empty()) {
        if (m_foundAhead.empty() && !PullFound()) {
            for (const KeptLine& expected : m_expected)
                NoteMissingAtEnd(expected.text);
            m_expected.clear();
            return;
        }
        const KeptLine& front = m_foundAhead.front();
        if (!Matches(m_expected.front().text, front.text)) {
            if (!finishing && m_expected.size() < kLookAhead)
                return;
            while (m_foundAhead.size() < kLookAhead && PullFound()) {
            }
            if (const auto shift = FindShift()) {
                for (std::size_t i = 0; i < shift->second; ++i) {
                    if (shift->first) {
                        NoteInserted(m_foundAhead.front().text);
                        m_foundAhead.pop_front();
                    } else {
                        NoteDropped(m_expected.front().text);
                        m_expected.pop_front();
                    }
                }
                continue;
            }
        }
        ComparePair(m_expected.front().text, m_foundAhead.front());
        m_expected.pop_front();
        m_foundAhead.pop_front();
    }
}

void StageFileComparison::StartFingerprint()
{
    if (!m_fingerprint)
        m_fingerprint = std::make_unique<PixelSetFingerprint>(m_result.fileName == kSpanFileName);
}

// A pair of lines on both sides: they agree, differ only in their format
// (a line that differs only by a "\r", a byte-order mark or a missing line
// end counts with those whose blanks or printing differ), or differ.
void StageFileComparison::ComparePair(std::string_view expected, const KeptLine& found)
{
    ++m_expectedDone;
    ++m_foundDone;
    if (!found.ended)
        m_result.lastLineUnended = true;
    const bool sameText = expected == found.text;
    std::optional<LineDifference> difference;
    if (!sameText)
        difference = CompareLine(expected, found.text, m_setting.tolerance, m_lines.fields);
    if (difference.has_value())
        StartFingerprint();
    // Lines that agree add the same to both sides and are left out.
    if (m_fingerprint && !sameText) {
        m_fingerprint->AddExpected(expected);
        m_fingerprint->AddFound(found.text);
    }
    if (!difference.has_value()) {
        if (found.formatSetAside)
            NoteFormatOnly(0);
        return;
    }
    if (const std::optional<unsigned> kinds = FormatOnlyDifference(expected, found.text, m_setting.tolerance)) {
        NoteFormatOnly(*kinds);
        if (!m_result.formatExample.has_value())
            m_result.formatExample = DifferentLine{DifferentLine::Kind::Differs, m_expectedDone, m_foundDone,
                m_lines.meaning(m_expectedDone), Kept(expected), Kept(found.text),
                static_cast<std::int64_t>(expected.size()), static_cast<std::int64_t>(found.text.size()),
                std::move(*difference)};
        return;
    }
    ++m_result.differentLines;
    NoteFirstDifference(m_foundDone);
    m_values->Add(expected, found.text);
    NoteDifferent(expected, found.text, std::move(*difference));
}

// The line just settled differs from the reference's only in its format, by
// `kinds` and by what was set aside before comparing it.
void StageFileComparison::NoteFormatOnly(unsigned kinds)
{
    ++m_result.differentLines;
    ++m_result.formatOnlyLines;
    NoteFirstDifference(m_foundDone);
    for (int kind = 0; kind < kFormatKindCount; ++kind) {
        if ((kinds & (1u << kind)) == 0)
            continue;
        if (m_formatLines[static_cast<std::size_t>(kind)]++ == 0)
            m_firstFormatLine[static_cast<std::size_t>(kind)] = m_foundDone;
    }
}

void StageFileComparison::NoteDifferent(std::string_view expected, std::string_view found, LineDifference difference)
{
    if (difference.kind == LineDifferenceKind::Swapped && (m_swappedLines == 0 || m_swappedWhat == difference.swapped)) {
        ++m_swappedLines;
        m_swappedWhat = difference.swapped;
    }
    if (m_result.shown.size() < m_setting.shownDifferences)
        m_result.shown.push_back({DifferentLine::Kind::Differs, m_expectedDone, m_foundDone,
            m_lines.meaning(m_expectedDone), Kept(expected), Kept(found), static_cast<std::int64_t>(expected.size()),
            static_cast<std::int64_t>(found.size()), std::move(difference)});
}

void StageFileComparison::NoteInserted(std::string_view found)
{
    ++m_foundDone;
    ++m_result.insertedLines;
    NoteFirstDifference(m_foundDone);
    StartFingerprint();
    m_fingerprint->AddFound(found);
    if (m_result.shown.size() < m_setting.shownDifferences)
        m_result.shown.push_back({DifferentLine::Kind::Extra, m_expectedDone, m_foundDone, {}, {}, Kept(found), 0,
            static_cast<std::int64_t>(found.size()),
            {LineDifferenceKind::Text, "a line the reference does not have; the lines after it agree again", {}}});
}

void StageFileComparison::NoteDropped(std::string_view expected)
{
    ++m_expectedDone;
    ++m_result.droppedLines;
    NoteFirstDifference(m_foundDone + 1);
    StartFingerprint();
    m_fingerprint->AddExpected(expected);
    if (m_result.shown.size() < m_setting.shownDifferences)
        m_result.shown.push_back({DifferentLine::Kind::Missing, m_expectedDone, m_foundDone + 1,
            m_lines.meaning(m_expectedDone), Kept(expected), {}, static_cast<std::int64_t>(expected.size()), 0,
            {LineDifferenceKind::Text, "missing from the file; the lines after it agree again", {}}});
}

void StageFileComparison::NoteMissingAtEnd(std::string_view expected)
{
    ++m_expectedDone;
    if (m_result.missingLines++ == 0) {
        m_result.firstMissingMeaning = m_lines.meaning(m_expectedDone);
        m_result.firstMissingLine = Kept(expected);
        NoteFirstDifference(m_foundDone + 1);
    }
    if (m_fingerprint)
        m_fingerprint->AddExpected(expected);
}

void StageFileComparison::NoteExtraAtEnd(std::string_view found)
{
    ++m_foundDone;
    if (m_result.extraLines++ == 0) {
        m_result.firstExtraLine = Kept(found);
        m_result.firstExtraLength = static_cast<std::int64_t>(found.size());
        NoteFirstDifference(m_foundDone);
    }
    if (m_fingerprint)
        m_fingerprint->AddFound(found);
}

void StageFileComparison::NoteFirstDifference(std::int64_t foundLine)
{
    if (m_result.firstDifferentLine == 0)
        m_result.firstDifferentLine = foundLine;
}

FileComparison StageFileComparison::Finish()
{
    if (!m_partialLine.empty()) {
        // The stages end every line; this only keeps a cut piece from being lost.
        OnExpectedLine(m_partialLine);
        m_partialLine.clear();
    }
    if (!m_found) {
        if (!m_result.readInFull)
            m_result.outcome = FileComparison::Outcome::Differs;
        return m_result;
    }
    Align(true);
    for (const KeptLine& extra : m_foundAhead)
        NoteExtraAtEnd(extra.text);
    m_foundAhead.clear();
    while (const std::optional<FoundLine> extra = NextFound())
        NoteExtraAtEnd(extra->text);
    m_result.bytesRead = m_found->BytesRead();
    m_result.readInFull = !m_found->StoppedAtLimit();
    if (!m_found->Error().empty()) {
        m_result.outcome = FileComparison::Outcome::Unreadable;
        m_result.unreadableReason = m_found->Error();
        return m_result;
    }
    Judge();
    return m_result;
}

void StageFileComparison::SummariseFormat()
{
    if (m_result.byteOrderMark)
        m_result.formatDifferences.push_back("the file starts with a byte-order mark");
    for (int kind = 0; kind < kFormatKindCount; ++kind) {
        const auto at = static_cast<std::size_t>(kind);
        if (m_formatLines[at] > 0)
            m_result.formatDifferences.push_back(FormatSentence(
                static_cast<FormatKind>(1u << kind), m_formatLines[at], m_result.expectedLines, m_firstFormatLine[at]));
    }
}

void StageFileComparison::Judge()
{
    SummariseFormat();
    const std::int64_t realDifferences = m_result.differentLines - m_result.formatOnlyLines;
    const bool differs = realDifferences > 0 || m_result.insertedLines > 0 || m_result.droppedLines > 0
        || m_result.extraLines > 0 || m_result.missingLines > 0 || !m_result.readInFull;
    const bool formatDiffers = m_result.formatOnlyLines > 0 || m_result.crlfLines > 0 || m_result.byteOrderMark
        || m_result.lastLineUnended;
    if (differs)
        m_result.outcome = FileComparison::Outcome::Differs;
    else
        m_result.outcome = formatDiffers ? FileComparison::Outcome::FormatOnly : FileComparison::Outcome::Agrees;
    if (!differs)
        return;
    if (m_swappedLines > 0 && m_swappedLines == realDifferences && m_result.insertedLines == 0
        && m_result.droppedLines == 0)
        m_result.wholeFile = m_swappedWhat + " swapped in every line that differs";
    else if (m_fingerprint && m_fingerprint->Same() && m_result.readInFull)
        m_result.wholeFile = m_result.fileName == kSpanFileName ? "the same pixels in another order"
                                                                : "the same lines in another order";
    Diagnose(realDifferences);
}

// The diagnoses one file tells by itself; those that need the reference's
// pixels or another file are made after the comparison.
void StageFileComparison::Diagnose(std::int64_t realDifferences)
{
    std::vector<DiagnosisNote>& notes = m_result.diagnoses;
    if (m_result.fileSize == 0 && m_result.readInFull && m_result.expectedLines > 0) {
        notes.push_back({Diagnosis::EmptyFile, "the file is empty"});
        return;
    }
    if (m_firstBinaryLine > 0) {
        notes.push_back({Diagnosis::BinaryFile,
            "the file is not text: it holds bytes that no text file holds, the first on line "
                + std::to_string(m_firstBinaryLine)});
        return;
    }
    if (m_swappedLines > 0 && m_swappedLines == realDifferences && m_result.insertedLines == 0
        && m_result.droppedLines == 0) {
        notes.push_back({Diagnosis::FieldsSwapped, m_result.wholeFile});
        return;
    }
    if (!m_result.wholeFile.empty()) {
        notes.push_back({Diagnosis::LinesReordered, m_result.wholeFile});
        return;
    }
    const bool linesInPlace = m_result.insertedLines == 0 && m_result.droppedLines == 0 && m_result.extraLines == 0
        && m_result.missingLines == 0;
    if (linesInPlace)
        if (std::optional<DiagnosisNote> values = m_values->Diagnose(realDifferences))
            notes.push_back(std::move(*values));
}

}  // namespace grading
