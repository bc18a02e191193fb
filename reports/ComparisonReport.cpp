/*
 * Puts the comparison of one folder's stage files into words, as paragraphs with the differing
 * lines and as a one-line summary. WriteFile chooses a paragraph by the file's outcome; a file
 * that differs is told in steps, first its format, then the lines shown, then what is missing or
 * extra at the end, how far it was read and what was diagnosed. The summary goes through the same
 * files again and condenses each into a few words. The comparison is only read here: the counts it
 * carries must fit together, because line positions at the end of a file are worked out from them.
 */
#include "reports/ComparisonReport.h"

#include "core/files/StageFileTable.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "grading/FormatDifference.h"
#include "grading/FoundFileReader.h"
#include "grading/StageLineMeaning.h"
#include "grading/SubmissionFolder.h"

using namespace core;
using namespace grading;

namespace reports {

namespace {

// Gives the count its noun, so that callers have to choose only the verb that follows.
std::string Lines(std::int64_t count)
{
    return Counted(count, "line", "lines");
}

// A line of a student's file for the report, escaped and cut as every
// value in a message is; a long line is told by its whole length, also when
// only its start was kept.
std::string QuotedLine(std::string_view kept, std::int64_t length)
{
    // The whole line was kept, so it is quoted as any other value. Otherwise only a start is at
    // hand, and the true length has to be told beside it.
    if (static_cast<std::int64_t>(kept.size()) >= length)
        return QuotedForMessage(kept);
    std::string quoted = QuotedForMessage(kept.substr(0, kShownValueLength));
    // Takes off the closing quote so that the dots stand inside the quotation, and the next step
    // puts it back. This relies on QuotedForMessage ending its result with a quote.
    quoted.pop_back();
    // The reader keeps a line as long as its buffer and no more of it.
    const bool cut = length >= static_cast<std::int64_t>(kReadBufferSize);
    return quoted + "...\" (" + (cut ? "at least " : "") + std::to_string(length) + " bytes)";
}

std::string Place(const ReferenceComparison& comparison, const FileComparison& file, std::int64_t line)
{
    // Names the file under which it was really found, so that the place can be opened, and not the
    // name it should have had. An empty folder becomes "." to keep the path relative to the
    // current directory.
    const std::string name = file.foundAs.empty() ? file.fileName : file.foundAs;
    return PlaceForMessage(PathIn(comparison.folder.empty() ? "." : comparison.folder, name), line);
}

// The lines the student's file holds before what is missing at its end.
std::int64_t FoundLinesBeforeTheEnd(const FileComparison& file)
{
    return file.expectedLines - file.missingLines - file.droppedLines + file.insertedLines;
}

void WriteDifference(std::ostream& out, const ReferenceComparison& comparison, const FileComparison& file,
    const DifferentLine& line)
{
    const std::string meaning = line.meaning.empty() ? "" : " (" + line.meaning + ")";
    // The place names the student's line, while the words after it name the reference's. The two
    // numbers part as soon as a line has been inserted or dropped.
    out << "  " << Place(comparison, file, line.foundLine) << " ";
    switch (line.kind) {
    case DifferentLine::Kind::Differs:
        if (line.foundLine == line.line)
            out << "line " << GroupedNumber(line.line);
        else
            out << "the reference's line " << GroupedNumber(line.line);
        out << meaning << ": " << line.difference.what << "\n"
            << "    expected: " << QuotedLine(line.expected, line.expectedLength) << "\n"
            << "    found:    " << QuotedLine(line.found, line.foundLength) << "\n";
        return;
    case DifferentLine::Kind::Extra:
        // For an extra line the number is that of the reference's line it follows, so 0 means that
        // it stands before the first. It has no expected text, and none is printed.
        out << (line.line == 0 ? std::string("an extra line before the reference's first")
                               : "an extra line after the reference's line " + GroupedNumber(line.line))
            << ": " << line.difference.what << "\n"
            << "    found:    " << QuotedLine(line.found, line.foundLength) << "\n";
        return;
    case DifferentLine::Kind::Missing:
        // The difference's own words finish the sentence after "is", so they have to read as a
        // predicate. The student has no such line, hence no "found" row.
        out << "the reference's line " << GroupedNumber(line.line) << meaning << " is " << line.difference.what
            << "\n"
            << "    expected: " << QuotedLine(line.expected, line.expectedLength) << "\n";
        return;
    }
}

std::string Differences(const FileComparison& file)
{
    std::string parts;
    const auto add = [&parts](const std::string& part) { parts += (parts.empty() ? "" : ", ") + part; };
    // Lines that differ only in format are part of differentLines, and WriteFormat has already
    // told them, so they are taken off here. Of 5 different lines with 2 format-only, this says "3
    // lines differ".
    const std::int64_t differing = file.differentLines - file.formatOnlyLines;
    if (differing > 0)
        add(Lines(differing) + (differing == 1 ? " differs" : " differ"));
    if (file.insertedLines > 0)
        add(Lines(file.insertedLines) + " inserted");
    if (file.droppedLines > 0)
        add(Lines(file.droppedLines) + " dropped");
    return parts;
}

// Each diagnosis as its sentence, with its gradebook word, so that a
// teacher who reads the report finds the same words in the gradebook.
void WriteDiagnoses(std::ostream& out, const FileComparison& file)
{
    for (const DiagnosisNote& note : file.diagnoses)
        out << "  " << note.sentence << " [" << DiagnosisWord(note.kind) << "]\n";
}

void WriteReadBound(std::ostream& out, const FileComparison& file)
{
    // A file read to its end needs no remark. For the others the remark explains why counts
    // elsewhere in the paragraph say "at least" or "not compared".
    if (file.readInFull)
        return;
    // No byte read means that the size alone settled the verdict, so there is no position to
    // report.
    if (file.bytesRead == 0)
        out << "  not read: the file holds " << Counted(file.fileSize, "byte", "bytes")
            << ", far more than the reference can; it is judged by its size alone\n";
    else
        out << "  read as far as byte " << GroupedNumber(file.bytesRead)
            << (file.fileSize > 0 ? " of " + GroupedNumber(file.fileSize) : "")
            << "; the rest was not read, the file being far past the reference's end\n";
}

void WriteFormat(std::ostream& out, const ReferenceComparison& comparison, const FileComparison& file)
{
    // The count is set against the expected number of lines. The remark at the end matters because
    // a "\r" would otherwise seem to make every such line a different one.
    if (file.crlfLines > 0)
        out << "  " << CrlfSentence(file.crlfLines, file.expectedLines, file.firstCrlfLine)
            << "; the lines are compared without the \"\\r\"\n";
    for (const std::string& sentence : file.formatDifferences)
        out << "  " << sentence << "\n";
    // Every such line is counted; the example is the first whose text
    // differs, beyond a "\r" or a byte-order mark.
    if (file.formatOnlyLines > 0) {
        // Governs both the verb and the ending: a single line is followed by ":" because the
        // example is that very line, several by "for example", and without an example the sentence
        // just ends.
        const bool one = file.formatOnlyLines == 1;
        out << "  " << Lines(file.formatOnlyLines) << (one ? " differs only in its format" : " differ only in their format")
            << (!file.formatExample.has_value() ? "\n" : one ? ":\n" : ", for example:\n");
        if (file.formatExample.has_value())
            WriteDifference(out, comparison, file, *file.formatExample);
    }
    if (file.lastLineUnended)
        out << "  the last line has no line end\n";
}

// "3 lines differ:" before the lines shown, "301 lines differ, the first 5
// of them:" when fewer are shown, and the count alone when none is (--max 0).
std::string ShownOf(const FileComparison& file)
{
    const auto shown = static_cast<std::int64_t>(file.shown.size());
    // Without lines to follow, a colon would announce nothing, so the count stands alone.
    if (shown == 0)
        return "";
    // Must add up the same three counts that Differences names; otherwise "the first 5 of them"
    // would refer to another total than the one printed just before it.
    const std::int64_t total = file.differentLines - file.formatOnlyLines + file.insertedLines + file.droppedLines;
    return total > shown ? ", the first " + GroupedNumber(shown) + " of them:" : ":";
}

// The lines missing after the student's last line; an empty file is told
// as empty rather than as a file that ends after its line 0.
void WriteMissingAtEnd(std::ostream& out, const ReferenceComparison& comparison, const FileComparison& file)
{
    const std::int64_t last = FoundLinesBeforeTheEnd(file);
    if (last == 0 && file.fileSize == 0 && file.readInFull) {
        out << "  " << Place(comparison, file, 1) << " the file is empty: all " << Lines(file.missingLines)
            << " are missing\n";
        return;
    }
    // A file read only as far as its bound may go on past the last line
    // read: its lines after that were not compared, not found missing.
    out << "  " << Place(comparison, file, last + 1) << " " << Lines(file.missingLines)
        << (file.readInFull ? " missing at the end: the file ends after line "
                            : " not compared: reading stopped after line ")
        << GroupedNumber(last);
    if (!file.firstMissingMeaning.empty())
        out << (file.readInFull ? "; the first missing line is " : "; the first is ") << file.firstMissingMeaning;
    out << "\n";
}

void WriteDiffering(std::ostream& out, const ReferenceComparison& comparison, const FileComparison& file)
{
    // An empty text means that no line differs in its numbers and none was inserted or dropped;
    // the heading is then skipped, and the paragraph goes on with the lines shown and the end of
    // the file.
    const std::string differences = Differences(file);
    if (!differences.empty())
        out << "  " << differences << ShownOf(file) << "\n";
    for (const DifferentLine& line : file.shown)
        WriteDifference(out, comparison, file, line);
    if (file.missingLines > 0)
        WriteMissingAtEnd(out, comparison, file);
    if (file.extraLines > 0)
        out << "  " << Place(comparison, file, FoundLinesBeforeTheEnd(file) + 1) << " "
            << (file.readInFull ? "" : "at least ") << Lines(file.extraLines)
            << " more than expected at the end, the first: " << QuotedLine(file.firstExtraLine, file.firstExtraLength)
            << "\n";
    WriteReadBound(out, file);
    if (!file.wholeFile.empty())
        out << "  all in all: " << file.wholeFile << "\n";
    WriteDiagnoses(out, file);
}

std::string Heading(const FileComparison& file)
{
    // The other name is added only when the file was found under one, so the heading still starts
    // with the stage file's proper name.
    if (file.foundAs.empty())
        return file.fileName;
    return file.fileName + " (found as " + QuotedForMessage(file.foundAs) + ")";
}

void WriteFile(std::ostream& out, const ReferenceComparison& comparison, const FileComparison& file)
{
    // Each outcome returns from its own case, and there is no default, so a new outcome without a
    // case would be passed over in silence.
    switch (file.outcome) {
    case FileComparison::Outcome::Agrees:
        out << Heading(file) << ": agrees (" << Lines(file.expectedLines) << ")\n";
        return;
    case FileComparison::Outcome::FormatOnly:
        // Gives the expected count, since the student's own may differ from it.
        out << Heading(file) << ": the numbers agree, only the format differs (" << Lines(file.expectedLines)
            << " expected)\n";
        WriteFormat(out, comparison, file);
        return;
    case FileComparison::Outcome::Missing:
        out << Heading(file) << ": missing\n";
        return;
    case FileComparison::Outcome::Unreadable:
        out << Heading(file) << ": cannot be read: " << file.unreadableReason << "\n";
        return;
    case FileComparison::Outcome::SymbolicLink:
        out << Heading(file) << ": " << file.unreadableReason << "; it was not read\n";
        return;
    case FileComparison::Outcome::Differs:
        out << Heading(file) << ": differs from the reference (" << Lines(file.expectedLines) << " expected)\n";
        WriteFormat(out, comparison, file);
        WriteDiffering(out, comparison, file);
        return;
    // Nothing is written for such a file; ComparisonSummary still names it.
    case FileComparison::Outcome::NotCompared:
        return;
    }
}

// What the summary says of one file.
std::string Verdict(const FileComparison& file)
{
    switch (file.outcome) {
    case FileComparison::Outcome::Agrees:
        return "agrees";
    case FileComparison::Outcome::Missing:
        return "missing";
    case FileComparison::Outcome::Unreadable:
        return "unreadable";
    case FileComparison::Outcome::SymbolicLink:
        return "a symbolic link, not read";
    case FileComparison::Outcome::NotCompared:
        return "not compared";
    // These two fall through to the list below, built from whichever counts are not zero; the
    // other outcomes need just one fixed phrase.
    case FileComparison::Outcome::Differs:
    case FileComparison::Outcome::FormatOnly:
        break;
    }
    std::string verdict;
    const auto add = [&verdict](const std::string& part) { verdict += (verdict.empty() ? "" : ", ") + part; };
    // Counts the format-only lines too, unlike Differences: 5 different lines with 2 format-only
    // are "5 lines differ" in the summary but "3 lines differ" in the paragraph.
    if (file.differentLines > 0)
        add(Lines(file.differentLines) + (file.differentLines == 1 ? " differs" : " differ"));
    if (file.insertedLines > 0)
        add(Lines(file.insertedLines) + " inserted");
    if (file.droppedLines > 0)
        add(Lines(file.droppedLines) + " dropped");
    if (file.missingLines > 0)
        add(Lines(file.missingLines) + (file.readInFull ? " missing at the end" : " not compared"));
    if (file.extraLines > 0)
        add((file.readInFull ? "" : "at least ") + Lines(file.extraLines) + " extra at the end");
    if (!file.readInFull)
        add("not read in full");
    if (file.crlfLines > 0)
        add("\"\\r\\n\" line ends");
    if (file.byteOrderMark)
        add("a byte-order mark");
    if (file.lastLineUnended)
        add("no line end at the end");
    // Comes last, so that it qualifies the whole list, as in "2 lines differ, only in the format".
    if (file.outcome == FileComparison::Outcome::FormatOnly)
        add("only in the format");
    return verdict;
}

}  // namespace

void WriteFileParagraphs(std::ostream& out, const ReferenceComparison& comparison)
{
    // Goes only as far as the comparison got, which requires that compared is not above the number
    // of files.
    for (int i = 0; i < comparison.compared; ++i)
        WriteFile(out, comparison, comparison.files[static_cast<std::size_t>(i)]);
    // The refusal follows the files compared before it, because it explains why the paragraphs
    // stop there.
    if (comparison.refusal.has_value())
        out << comparison.refusal->message << " No reference was made for the files after it.\n";
}

void WriteComparisonReport(std::ostream& out, const ReferenceComparison& comparison)
{
    // The report for a folder on its own. WriteClassTextReport calls the two parts separately,
    // because it puts the folder's diagnoses between them.
    WriteFileParagraphs(out, comparison);
    out << ComparisonSummary(comparison) << "\n";
}

std::string ComparisonSummary(const ReferenceComparison& comparison)
{
    int agreeing = 0;
    std::string details;
    for (int i = 0; i < comparison.compared; ++i) {
        const FileComparison& file = comparison.files[static_cast<std::size_t>(i)];
        // Full agreement alone counts; a file that differs only in format is described in the
        // details but does not raise the number.
        if (file.outcome == FileComparison::Outcome::Agrees)
            ++agreeing;
        details += "; " + file.fileName + ": " + Verdict(file);
    }
    // Takes up where the first loop ended, so each file is named once even after a refused scene.
    // The total in the text is the fixed number of stage files and does not shrink with what was
    // compared.
    for (std::size_t i = static_cast<std::size_t>(comparison.compared); i < comparison.files.size(); ++i)
        details += "; " + comparison.files[i].fileName + ": not compared";
    return "Summary: " + GroupedNumber(agreeing) + " of " + std::to_string(kStageFileCount) + " stage files agree" + details;
}

}  // namespace reports
