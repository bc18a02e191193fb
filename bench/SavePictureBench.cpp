// Saving the shaded client area as the render mode does: encoding the
// picture and replacing the picture file with it.
#include "bench/BenchScene.h"
#include "bench/BenchWindow.h"
#include "framework/FrameWnd.h"
#include "framework/Surface.h"
#include "modes/ClientAreaFile.h"
#include "res/resource.h"
#include "view/TintraxView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace modes;

namespace {

// Drawing and shading happen once, before the loop, so the measured time holds only the saving of
// a finished picture.
void BM_SavePicture(benchmark::State& state, const BenchScene& scene)
{
    BenchWindow* window = BenchWindow::Current();
    if (window == nullptr || !window->ShowScene(scene)) {
        state.SkipWithError("the program's window is not open at the scene's size");
        return;
    }
    window->Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    window->Frame().OnCommand(ID_SENCENJE);
    // Events still pending are handled here, before the timing starts.
    QApplication::processEvents();
    // Asked after both commands and their events, so that a failure told by then ends the
    // benchmark before a save is timed.
    if (const std::string failure = window->TakeFailure(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    const std::string path = "tintrax.png";
    for (auto _ : state) {
        if (const auto error = SavePicture(window->View().ClientSurface()->Image(), path)) {
            state.SkipWithError(error->c_str());
            return;
        }
    }
    // Nothing in the loop repaints, and each round saves to the same path, so the size of the last
    // file serves for all rounds.
    state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

}  // namespace

BENCHMARK_CAPTURE(BM_SavePicture, default, kDefaultScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SavePicture, fullhd, kFullHdScene)->Unit(benchmark::kMillisecond);
