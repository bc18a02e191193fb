#include "core/comparison/ReferenceComparison.h"

#include "core/comparison/StageLineMeaning.h"
#include "core/files/StageFile.h"
#include "core/files/StageFileNames.h"
#include "core/stages/OutlineTracer.h"
#include "core/stages/ScanlineOrdering.h"
#include "core/stages/ScanlineSelection.h"
#include "core/stages/Scene.h"
#include "core/stages/SpanBuilder.h"
#include "core/stages/VertexIntensities.h"
#include "core/stages/WorkBound.h"

#include <algorithm>
#include <functional>

namespace {

std::string PathIn(const std::string& directory, const char* fileName)
{
    if (directory.empty() || directory.ends_with('/'))
        return directory + fileName;
    return directory + "/" + fileName;
}

// Forms one stage file's text with `append` and compares it as it forms.
FileComparison CompareStage(const std::string& directory, double tolerance, const char* fileName,
    const LineMeaning& meaning, const std::function<void(StageFile&)>& append)
{
    StageFileComparison comparison(fileName, PathIn(directory, fileName), tolerance, meaning);
    StageFile text([&comparison](std::string_view piece) { comparison.Expect(piece); });
    append(text);
    text.Commit();
    return comparison.Finish();
}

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

    result.refusal = CheckOutlineBound();
    if (result.refusal.has_value())
        return result;
    g_outlineCount = 0;
    TraceOutline(g_vertex[1].x, g_vertex[1].y, g_vertex[2].x, g_vertex[2].y, g_vertex[3].x, g_vertex[3].y);
    result.files[0] = CompareStage(directory, tolerance, kOutlineFileName, OutlineLineMeaning, AppendOutlineLines);
    LightVertices();
    result.files[1] =
        CompareStage(directory, tolerance, kIntensityFileName, IntensityLineMeaning, AppendIntensityLines);
    SelectScanlineOrder(g_outline, g_outlineCount);
    result.files[2] = CompareStage(directory, tolerance, kOrderFileName, OrderLineMeaning,
        [](StageFile& file) { AppendOrderLines(file, g_outline, g_outlineCount); });
    result.compared = 3;

    result.refusal = CheckSpanBound();
    if (!result.refusal.has_value())
        result.refusal = ReserveSpanTable();
    if (result.refusal.has_value())
        return result;
    FillSpans(g_outline);
    result.files[3] = CompareStage(directory, tolerance, kSpanFileName, SpanLineMeaning, AppendSpanLines);
    result.compared = 4;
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
