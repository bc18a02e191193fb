// The stages of the two drawing commands, each in the order it runs, with
// the bounds checked before any table or file is touched. The view, the
// comparison, the fuzzer, the benchmarks and the tests all run the commands
// from here; they only choose where the stage files go and where the
// outline is plotted.
#pragma once

#include "core/files/FileError.h"
#include "core/stages/PlotPoint.h"
#include "core/stages/SceneRefusal.h"
#include "core/stages/StageDestination.h"

#include <functional>
#include <optional>
#include <vector>

// Where a command's work goes, and the two moments a caller may need.
struct CommandOutput {
    StageFileWriter writeFile = WriteStageFile;  // real files by default
    PlotTarget plot = &PlotPoint;                // null: the outline is plotted nowhere
    // "Prikazi trikotnik" only. Called once the scene was accepted, before
    // any table changes: the view clears its window and writes its captions
    // here, so that the outline is drawn over them.
    std::function<void()> sceneAccepted;
    // "Prikazi trikotnik" only. Called with the outline in tracing order,
    // after "Tintrax.out" was formed and before the ordering overwrites it.
    std::function<void()> outlineTraced;
};

// What the caller must tell the user.
struct CommandOutcome {
    // The scene needs more work than the program allows; nothing was done.
    std::optional<SceneRefusal> refusal;
    // The stage files that could not be written, in the order tried.
    std::vector<core::FileError> fileErrors;
};

// "Prikazi trikotnik": refused by the outline bound, or the outline reset,
// traced, plotted and written, the vertices lit and written, and the
// outline put in scanline order and written.
CommandOutcome ShowTriangle(const CommandOutput& output);

// "Sencenje": refused by the span bound or for want of memory, or the spans
// built from the ordered outline and written. Plots nothing: the caller
// paints the span table (the view paints a million pixels its own way).
CommandOutcome ShadeTriangle(const CommandOutput& output);
