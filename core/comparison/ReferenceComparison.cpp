/*
 * Forms the reference text of each drawing stage from the scene in the globals and compares it
 * with the files of one folder or many. RunReferenceStages fixes the order of the stages and calls
 * back after each, so both entry points share it and differ in their callback: one folder is
 * compared while the text streams by, several are compared in parallel with a text held in memory.
 * The stages work on shared globals such as g_outline, so two runs must not overlap.
 */
#include "core/comparison/ReferenceComparison.h"

#include "core/comparison/StageLineMeaning.h"
#include "core/comparison/SubmissionFolder.h"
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
#include <atomic>
#include <functional>
#include <thread>

namespace {

using StageText = std::function<void(StageFile&)>;

// Compares one stage file once its stage has run: by its place in the
// stages' order, what its lines hold, an upper bound of its size, and the
// text's writer.
using StageCompare =
    std::function<void(std::size_t index, const StageLines& lines, std::int64_t expectedAtMost, const StageText& append)>;

// No stage file's line is longer than this, whatever the scene.
constexpr std::int64_t kLongestStageLine = 256;

// In bytes: six lines give 6 * 256 = 1536. The exact size is not known while a text still forms,
// so the streaming comparison gets this bound instead.
std::int64_t AtMost(std::int64_t lines)
{
    return lines * kLongestStageLine;
}

// The stages as the two drawing commands run them, each file compared as
// soon as its stage has run. Returns the refusal, if any; `compared` tells
// how many files were.
std::optional<SceneRefusal> RunReferenceStages(int& compared, const StageCompare& compare)
{
    // Ends as 0 after a refused outline, 3 after refused spans and 4 after a full run.
    compared = 0;
    std::optional<SceneRefusal> refusal = CheckOutlineBound();
    if (refusal.has_value())
        return refusal;
    // Starts the outline afresh, so that points of an earlier run are not counted again.
    g_outlineCount = 0;
    TraceOutline(g_vertex[1].x, g_vertex[1].y, g_vertex[2].x, g_vertex[2].y, g_vertex[3].x, g_vertex[3].y);
    // Compared at once, because SelectScanlineOrder below works on the same g_outline and the
    // order stage's text is taken from it afterwards.
    compare(0, {OutlineLineMeaning, {"x", "y"}}, AtMost(g_outlineCount), AppendOutlineLines);
    LightVertices();
    compare(1, {IntensityLineMeaning, {"vertex", "x", "y", "intensity"}}, AtMost(6), AppendIntensityLines);
    SelectScanlineOrder(g_outline, g_outlineCount);
    compare(2, {OrderLineMeaning, {"x", "y", "z", "StRobu"}}, AtMost(g_outlineCount),
        [](StageFile& file) { AppendOrderLines(file, g_outline, g_outlineCount); });
    compared = 3;

    // The bound is checked before the table is reserved, and both before FillSpans, which needs
    // the table; either can refuse, with the first three files already compared.
    refusal = CheckSpanBound();
    if (!refusal.has_value())
        refusal = ReserveSpanTable();
    if (refusal.has_value())
        return refusal;
    FillSpans(g_outline);
    compare(3, {SpanLineMeaning, {"pixel", "x", "y", "intensity"}}, AtMost(g_spanCount), AppendSpanLines);
    compared = 4;
    return std::nullopt;
}

void NameFiles(ReferenceComparison& result, const std::string& folder)
{
    result.folder = folder;
    // A file no stage reaches, after a refusal or in an unreadable folder, keeps NotCompared and
    // so never counts as agreeing.
    for (std::size_t i = 0; i < result.files.size(); ++i) {
        result.files[i].fileName = kStageFileNames[i];
        result.files[i].outcome = FileComparison::Outcome::NotCompared;
    }
}

// Runs `work(i)` for every i below `count`, spread over the machine's cores.
void OnEveryCore(std::size_t count, const std::function<void(std::size_t)>& work)
{
    // hardware_concurrency may return 0 when the number is unknown, hence at least 1; 30 folders
    // on 8 cores give 8 workers, 3 folders give 3.
    const std::size_t threads = std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    const auto worker = [&]() {
        // The shared counter hands out each index exactly once, to whichever worker is free next.
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker itself.
    for (std::size_t i = 1; i < threads; ++i)
        pool.emplace_back(worker);
    worker();
    // The threads use locals of this function by reference and must end before it returns.
    for (std::thread& thread : pool)
        thread.join();
}

// One file compared as its text forms, without holding it.
FileComparison CompareAsItForms(const char* fileName, const std::string& path, const ComparisonSetting& setting,
    const StageLines& lines, std::int64_t expectedAtMost, const StageText& append)
{
    StageFileComparison comparison(fileName, path, setting, lines, expectedAtMost);
    StageFile text([&comparison](std::string_view piece) { comparison.Expect(piece); });
    append(text);
    // Hands over what is still buffered; Finish must come after it, or the end of the text would
    // be missing from the comparison.
    text.Commit();
    return comparison.Finish();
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
    result.refusal = RunReferenceStages(result.compared,
        [&](std::size_t index, const StageLines& lines, std::int64_t expectedAtMost, const StageText& append) {
            const char* fileName = kStageFileNames[index];
            result.files[index] =
                CompareAsItForms(fileName, PathIn(directory, fileName), setting, lines, expectedAtMost, append);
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
    const std::optional<SceneRefusal> refusal = RunReferenceStages(compared,
        [&](std::size_t index, const StageLines& lines, std::int64_t expectedAtMost, const StageText& append) {
            // One folder is compared as the text forms, in the memory of a
            // few buffers, however large the scene.
            if (folders.size() == 1) {
                if (folders[0].readable) {
                    results[0].files[index] = CompareAsItForms(
                        kStageFileNames[index], folders[0].paths[index], setting, lines, expectedAtMost, append);
                    // Set after the comparison, whose result replaces the whole record.
                    results[0].files[index].foundAs = folders[0].foundAs[index];
                }
                return;
            }
            // Formed once for all folders and held only until this stage is compared; its size is
            // then exact and no bound is needed.
            std::string reference;
            StageFile text([&reference](std::string_view piece) { reference += piece; });
            append(text);
            text.Commit();
            // The results need no lock: the threads only read the reference, and each call writes
            // to its own folder's entry.
            OnEveryCore(folders.size(), [&](std::size_t folder) {
                if (!folders[folder].readable)
                    return;
                StageFileComparison comparison(kStageFileNames[index], folders[folder].paths[index], setting, lines,
                    static_cast<std::int64_t>(reference.size()));
                comparison.Expect(reference);
                FileComparison& file = results[folder].files[index];
                file = comparison.Finish();
                file.foundAs = folders[folder].foundAs[index];
            });
        });
    for (std::size_t i = 0; i < folders.size(); ++i) {
        results[i].refusal = refusal;
        // With 0 an unreadable folder cannot pass AllAgree, however far the stages came.
        results[i].compared = folders[i].readable ? compared : 0;
    }
    return results;
}
