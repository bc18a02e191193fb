#include "core/comparison/ReferenceComparison.h"

#include "core/comparison/StageLineMeaning.h"
#include "core/files/StageFile.h"
#include "core/files/StageFileNames.h"
#include "core/stages/Commands.h"

#include <algorithm>
#include <array>

namespace {

std::string PathIn(const std::string& directory, const char* fileName)
{
    if (directory.empty() || directory.ends_with('/'))
        return directory + fileName;
    return directory + "/" + fileName;
}

// Forms one stage file's text with `lines` and compares it as it forms.
FileComparison CompareStage(const std::string& directory, double tolerance, const char* fileName,
    const LineMeaning& meaning, StageLines lines)
{
    StageFileComparison comparison(fileName, PathIn(directory, fileName), tolerance, meaning);
    StageFile text([&comparison](std::string_view piece) { comparison.Expect(piece); });
    lines(text);
    text.Commit();
    return comparison.Finish();
}

// What each line of the stage files means, in the order the stages write
// them.
constexpr std::array<std::string (*)(std::int64_t), 4> kLineMeanings = {
    OutlineLineMeaning, IntensityLineMeaning, OrderLineMeaning, SpanLineMeaning};

std::string Lines(std::int64_t count)
{
    return GroupedNumber(count) + (count == 1 ? " line" : " lines");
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
    case FileComparison::Outcome::Differs:
        break;
    }
    std::string verdict;
    const auto add = [&verdict](const std::string& part) { verdict += (verdict.empty() ? "" : ", ") + part; };
    if (file.differentLines > 0)
        add(Lines(file.differentLines) + (file.differentLines == 1 ? " differs" : " differ"));
    if (file.missingLines > 0)
        add(Lines(file.missingLines) + " missing at the end");
    if (file.extraLines > 0)
        add(Lines(file.extraLines) + " extra at the end");
    if (file.crlfLines > 0)
        add("\"\\r\\n\" line ends");
    if (file.lastLineUnended)
        add("no line end at the end");
    return verdict;
}

void WriteDifference(std::ostream& out, const DifferentLine& line)
{
    out << "  line " << GroupedNumber(line.line);
    if (!line.meaning.empty())
        out << " (" << line.meaning << ")";
    out << ": " << line.difference.what << "\n"
        << "    expected: " << line.expected << "\n"
        << "    found:    " << line.found << "\n";
}

void WriteDiffering(std::ostream& out, const FileComparison& file)
{
    out << file.fileName << ": differs from the reference (" << Lines(file.expectedLines) << " expected)\n";
    if (file.crlfLines > 0)
        out << "  " << Lines(file.crlfLines) << " end in \"\\r\\n\" instead of \"\\n\", the first is line "
            << GroupedNumber(file.firstCrlfLine) << "; the lines are compared without the \"\\r\"\n";
    if (file.differentLines > 0)
        out << "  " << Lines(file.differentLines) << (file.differentLines == 1 ? " differs" : " differ")
            << (file.differentLines > static_cast<std::int64_t>(file.shown.size())
                       ? ", the first " + std::to_string(file.shown.size()) + " of them:"
                       : ":")
            << "\n";
    for (const DifferentLine& line : file.shown)
        WriteDifference(out, line);
    if (file.missingLines > 0) {
        out << "  " << Lines(file.missingLines) << " missing at the end: the file ends after line "
            << GroupedNumber(file.expectedLines - file.missingLines);
        if (!file.firstMissingMeaning.empty())
            out << "; the first missing line is " << file.firstMissingMeaning;
        out << "\n";
    }
    if (file.extraLines > 0)
        out << "  " << Lines(file.extraLines) << " more than expected at the end, the first: "
            << file.firstExtraLine << "\n";
    if (file.lastLineUnended)
        out << "  the last line has no line end\n";
}

void WriteFile(std::ostream& out, const FileComparison& file)
{
    switch (file.outcome) {
    case FileComparison::Outcome::Agrees:
        out << file.fileName << ": agrees (" << Lines(file.expectedLines) << ")\n";
        break;
    case FileComparison::Outcome::Missing:
        out << file.fileName << ": missing\n";
        break;
    case FileComparison::Outcome::Unreadable:
        out << file.fileName << ": cannot be read: " << file.unreadableReason << "\n";
        break;
    case FileComparison::Outcome::Differs:
        WriteDiffering(out, file);
        break;
    }
}

}  // namespace

bool ReferenceComparison::AllAgree() const
{
    return !refusal.has_value() && compared == static_cast<int>(files.size())
        && std::all_of(files.begin(), files.end(),
            [](const FileComparison& file) { return file.outcome == FileComparison::Outcome::Agrees; });
}

ReferenceComparison CompareWithReference(const std::string& directory, double tolerance)
{
    ReferenceComparison result;
    for (std::size_t i = 0; i < result.files.size(); ++i)
        result.files[i].fileName = kStageFileNames[i];

    // Each stage's file goes to the comparison with the student's file of
    // that name; nothing is plotted.
    CommandOutput output;
    output.plot = nullptr;
    output.writeFile = [&result, &directory, tolerance](const char* fileName, StageLines lines) {
        const auto stage = static_cast<std::size_t>(result.compared);
        result.files[stage] = CompareStage(directory, tolerance, fileName, kLineMeanings[stage], lines);
        result.compared += 1;
        return std::optional<FileError>{};
    };
    result.refusal = ShowTriangle(output).refusal;
    if (!result.refusal.has_value())
        result.refusal = ShadeTriangle(output).refusal;
    return result;
}

void WriteComparisonReport(std::ostream& out, const ReferenceComparison& comparison)
{
    for (int i = 0; i < comparison.compared; ++i)
        WriteFile(out, comparison.files[static_cast<std::size_t>(i)]);
    if (comparison.refusal.has_value())
        out << comparison.refusal->message << " No reference was made for the files after it.\n";
    out << ComparisonSummary(comparison) << "\n";
}

std::string ComparisonSummary(const ReferenceComparison& comparison)
{
    int agreeing = 0;
    std::string details;
    for (int i = 0; i < comparison.compared; ++i) {
        const FileComparison& file = comparison.files[static_cast<std::size_t>(i)];
        if (file.outcome == FileComparison::Outcome::Agrees)
            ++agreeing;
        details += "; " + file.fileName + ": " + Verdict(file);
    }
    for (std::size_t i = static_cast<std::size_t>(comparison.compared); i < comparison.files.size(); ++i)
        details += "; " + comparison.files[i].fileName + ": not compared";
    return "Summary: " + std::to_string(agreeing) + " of 4 stage files agree" + details;
}
