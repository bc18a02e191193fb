#include "grading/ReferenceComparison.h"

#include "core/files/ReplacedFile.h"
#include "core/files/RetryingCalls.h"
#include "core/files/StageFileNames.h"
#include "core/files/StageFileTable.h"
#include "core/stages/Commands.h"
#include "core/stages/Scene.h"
#include "grading/SceneRecognition.h"
#include "grading/SpanDiagnosis.h"
#include "grading/SpreadWork.h"
#include "grading/StageLineMeaning.h"
#include "grading/SubmissionFolder.h"

#include <algorithm>
#include <array>
#include <functional>

using namespace core;

namespace grading {

namespace {

// Compares one stage file once its stage has run: by its place in the
// stages' order, what its lines hold, an upper bound of its size, and the
// lines that form its text.
using StageCompare = std::function<void(
    std::size_t index, const LineDescription& lines, std::int64_t expectedAtMost, StageLines append)>;

// No stage file's line is longer than this, whatever the scene.
constexpr std::int64_t kLongestStageLine = 256;

// What each stage file's lines mean and how many lines it has at most, in
// the stage-file table's order; the fields of its lines are the table's.
struct StageFileShape {
    std::string (*meaning)(std::int64_t line);
    std::int64_t (*lineCount)();
};

constexpr std::array<StageFileShape, kStageFileCount> kStageFileShapes{{
    {OutlineLineMeaning, [] { return std::int64_t{g_outlineCount}; }},
    {IntensityLineMeaning, [] { return std::int64_t{6}; }},
    {OrderLineMeaning, [] { return std::int64_t{g_outlineCount}; }},
    {SpanLineMeaning, [] { return std::int64_t{g_spanCount}; }},
}};

const std::array<LineDescription, kStageFileCount>& StageLineDescriptions()
{
    static const std::array<LineDescription, kStageFileCount> descriptions = [] {
        std::array<LineDescription, kStageFileCount> made;
        for (std::size_t i = 0; i < kStageFileCount; ++i) {
            const StageFileRow& row = kStageFileTable[i];
            made[i] = {kStageFileShapes[i].meaning, FieldNames(row.fields.begin(), row.fields.begin() + row.fieldCount)};
        }
        return made;
    }();
    return descriptions;
}

// The outline table as the tracer has just left it, in tracing order.
std::shared_ptr<const std::vector<ScanPoint>> TracedOutline()
{
    const auto count = std::min(g_outline.size(), static_cast<std::size_t>(std::max(g_outlineCount, 0)));
    return std::make_shared<const std::vector<ScanPoint>>(g_outline.begin(), g_outline.begin() + count);
}

// The two drawing commands, each stage file compared as soon as its stage
// has run and nothing plotted, the traced outline kept in `traced`.
// Returns the refusal, if any; `compared` tells how many files were.
std::optional<SceneRefusal> RunReferenceStages(
    int& compared, std::shared_ptr<const std::vector<ScanPoint>>& traced, const StageCompare& compare)
{
    compared = 0;
    CommandOutput output;
    output.plot = nullptr;
    output.outlineTraced = [&traced] { traced = TracedOutline(); };
    output.writeFile = [&compared, &compare](const char*, StageLines lines) {
        const auto stage = static_cast<std::size_t>(compared);
        compare(stage, StageLineDescriptions()[stage], kStageFileShapes[stage].lineCount() * kLongestStageLine, lines);
        compared += 1;
        return std::optional<FileError>{};
    };
    std::optional<SceneRefusal> refusal = ShowTriangle(output).refusal;
    if (!refusal.has_value())
        refusal = ShadeTriangle(output).refusal;
    return refusal;
}

void NameFiles(ReferenceComparison& result, const std::string& folder)
{
    result.folder = folder;
    for (std::size_t i = 0; i < result.files.size(); ++i) {
        result.files[i].fileName = kStageFileNames[i];
        result.files[i].outcome = FileComparison::Outcome::NotCompared;
    }
}

// One file compared as its text forms, without holding it.
FileComparison CompareAsItForms(const char* fileName, const OpenedForReading& file, const ComparisonSetting& setting,
    const LineDescription& lines, std::int64_t expectedAtMost, StageLines append)
{
    StageFileComparison comparison(fileName, file, setting, lines, expectedAtMost);
    ReplacedFile text([&comparison](std::string_view piece) { comparison.Expect(piece); });
    append(text);
    text.Commit();
    return comparison.Finish();
}

// What the students' span files read for their diagnoses may hold at once.
constexpr std::size_t kSpanDiagnosisMemory = std::size_t{1} << 30;

// Hands the reference's text of the stage just run to `sink`, a piece at a
// time: again from the tables, or from the text held.
using ReferenceText = std::function<void(const std::function<void(std::string_view)>& sink)>;

ReferenceText FormedAgain(StageLines append)
{
    return [append](const std::function<void(std::string_view)>& sink) {
        ReplacedFile text([&sink](std::string_view piece) { sink(piece); });
        append(text);
        text.Commit();
    };
}

ReferenceText Held(const std::string& reference)
{
    return [&reference](const std::function<void(std::string_view)>& sink) { sink(reference); };
}

// A file that differs with no diagnosis of its own, or, for the pixels,
// only that they are in another order: the rows tell more.
bool DiffersUndiagnosed(const FileComparison& file)
{
    return file.outcome == FileComparison::Outcome::Differs
        && (file.diagnoses.empty()
            || (file.diagnoses.size() == 1 && file.diagnoses[0].kind == Diagnosis::LinesReordered));
}

// The diagnoses that need more than one line pair at a time: the scene
// recognised from int1.out, koncni.out paired by pixel. Made only for the
// folders whose file differs with no diagnosis of its own, after the
// comparison, so that a class that is right costs nothing more.
void DiagnoseAcrossLines(std::size_t index, const ReferenceText& referenceText, std::int64_t expectedAtMost,
    const std::vector<SubmissionFiles>& folders, std::vector<ReferenceComparison>& results, double tolerance)
{
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (folders[i].readable && DiffersUndiagnosed(results[i].files[index]))
            differing.push_back(i);
    if (differing.empty())
        return;
    if (index == kIntensityFileIndex) {
        std::string reference;
        referenceText([&reference](std::string_view piece) { reference += piece; });
        for (const std::size_t i : differing)
            if (auto note = RecogniseScene(reference, SmallFileText(OpenStageFile(folders[i], index)), tolerance))
                results[i].files[index].diagnoses.push_back(std::move(*note));
        return;
    }
    if (index != kSpanFileIndex)
        return;
    SpanPixels reference;
    referenceText([&reference](std::string_view piece) { reference.Add(piece); });
    reference.Finish();
    reference.SortForLookUp();
    // Each student's pixels are read whole beside the reference's: no more
    // folders side by side than the bound holds.
    const std::size_t atOnce = kSpanDiagnosisMemory / std::max<std::size_t>(reference.Bytes(), 1);
    RunSpread(differing.size(), [&](std::size_t at) {
        const std::size_t i = differing[at];
        const std::optional<SpanPixels> found = SpanPixelsOfFile(OpenStageFile(folders[i], index), 2 * expectedAtMost);
        if (!found.has_value())
            return;
        std::vector<DiagnosisNote> notes = DiagnoseSpans(reference, *found, tolerance);
        std::vector<DiagnosisNote>& diagnoses = results[i].files[index].diagnoses;
        diagnoses.insert(diagnoses.end(), notes.begin(), notes.end());
    }, atOnce);
}

}  // namespace

bool ReferenceComparison::AllAgree() const
{
    return !refusal.has_value() && compared == static_cast<int>(files.size())
        && std::all_of(files.begin(), files.end(),
            [](const FileComparison& file) { return file.outcome == FileComparison::Outcome::Agrees; });
}

bool ReferenceComparison::AgreesSettingFormatAside() const
{
    return !refusal.has_value() && compared == static_cast<int>(files.size())
        && std::all_of(files.begin(), files.end(), [](const FileComparison& file) {
               return file.outcome == FileComparison::Outcome::Agrees
                   || file.outcome == FileComparison::Outcome::FormatOnly;
           });
}

ReferenceComparison CompareWithReference(const std::string& directory, double tolerance)
{
    ComparisonSetting setting;
    setting.tolerance = tolerance;
    return CompareWithReference(directory, setting);
}

ReferenceComparison CompareWithReference(const std::string& directory, const ComparisonSetting& setting)
{
    ReferenceComparison result;
    NameFiles(result, directory);
    result.refusal = RunReferenceStages(result.compared, result.tracedOutline,
        [&](std::size_t index, const LineDescription& lines, std::int64_t expectedAtMost, StageLines append) {
            const char* fileName = kStageFileNames[index];
            result.files[index] =
                CompareAsItForms(fileName, OpenPlainFileForReading(PathIn(directory, fileName), LinkRule::Refuse),
                    setting, lines, expectedAtMost, append);
        });
    return result;
}

std::vector<ReferenceComparison> CompareFoldersWithReference(
    const std::vector<SubmissionFiles>& folders, const ComparisonSetting& setting)
{
    std::vector<ReferenceComparison> results(folders.size());
    for (std::size_t i = 0; i < folders.size(); ++i)
        NameFiles(results[i], folders[i].folder);
    int compared = 0;
    std::shared_ptr<const std::vector<ScanPoint>> traced;
    const std::optional<SceneRefusal> refusal = RunReferenceStages(compared, traced,
        [&](std::size_t index, const LineDescription& lines, std::int64_t expectedAtMost, StageLines append) {
            // One folder is compared as the text forms, in the memory of a
            // few buffers, however large the scene.
            if (folders.size() == 1) {
                if (folders[0].readable) {
                    results[0].files[index] = CompareAsItForms(kStageFileNames[index],
                        OpenStageFile(folders[0], index), setting, lines, expectedAtMost, append);
                    results[0].files[index].foundAs = folders[0].foundAs[index];
                    DiagnoseAcrossLines(index, FormedAgain(append), expectedAtMost, folders, results, setting.tolerance);
                }
                return;
            }
            std::string reference;
            ReplacedFile text([&reference](std::string_view piece) { reference += piece; });
            append(text);
            text.Commit();
            RunSpread(folders.size(), [&](std::size_t folder) {
                if (!folders[folder].readable)
                    return;
                // The bound the stage's shape gives, as for a folder
                // compared alone: a file is read as far in a class as alone.
                StageFileComparison comparison(kStageFileNames[index], OpenStageFile(folders[folder], index), setting,
                    lines, expectedAtMost);
                comparison.Expect(reference);
                FileComparison& file = results[folder].files[index];
                file = comparison.Finish();
                file.foundAs = folders[folder].foundAs[index];
            });
            DiagnoseAcrossLines(index, Held(reference), static_cast<std::int64_t>(reference.size()), folders, results,
                setting.tolerance);
        });
    for (std::size_t i = 0; i < folders.size(); ++i) {
        results[i].refusal = refusal;
        results[i].compared = folders[i].readable ? compared : 0;
        results[i].tracedOutline = traced;
    }
    return results;
}

}  // namespace grading
