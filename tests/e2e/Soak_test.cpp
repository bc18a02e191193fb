// A long session in one process: a thousand rounds of "Vnos podatkov",
// "Prikazi trikotnik" and "Sencenje" through the running application, with
// resizes and File New in between. Every round must give the same tables,
// files and picture as the first round of its kind, and memory must stay
// flat once the program has warmed up: a pen, a drawing context, a dialog
// or a table left behind in each round would show.
#include "core/files/StageFileNames.h"
#include "core/stages/PenRamp.h"
#include "tests/e2e/SceneState.h"
#include "tests/e2e/WholeApplication.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtTestSupport.h"

#include "framework/FrameworkIds.h"
#include "res/resource.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include <malloc.h>

using namespace core;

#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's own count of the heap in use; GCC ships no header
// for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kRounds = 1000;
// Qt's caches grow over the first two hundred rounds or so by about a
// kilobyte every few rounds, and then not at all.
constexpr int kWarmUpRounds = 250;

// What memory may grow by after the warm-up. Measured here, the heap in use
// varies by less than a kilobyte from one cycle of rounds to the next, so
// an object of a few hundred bytes left behind per round shows; a dialog,
// a pen ramp or a table left behind would take megabytes.
constexpr std::int64_t kHeapMargin = 128 << 10;
constexpr std::int64_t kResidentMargin = 4 << 20;

// The scenes the rounds take turns with: the dialog confirmed unchanged,
// and a smaller triangle of another colour.
const std::array<Entries, 2> kScenes{
    Entries{},
    Entries{{IDC_X1, "200"}, {IDC_Y1, "60"}, {IDC_X2, "120"}, {IDC_Y2, "180"}, {IDC_X3, "260"},
        {IDC_Y3, "200"}, {IDC_Z1, "30"}, {IDC_LX, "90"}, {IDC_LY, "150"}, {IDC_RED, "100"}, {IDC_GREEN, "40"},
        {IDC_BLUE, "10"}},
};

// The client sizes the rounds take turns with.
const std::array<std::pair<int, int>, 2> kSizes{{{800, 600}, {520, 380}}};

// Everything a round leaves: the tables, the four files and the picture.
struct RoundResult {
    SceneState scene;
    std::array<std::string, 4> files;
    QImage picture;

    bool operator==(const RoundResult&) const = default;
};

RoundResult ResultOfRound(const WholeApplication& app)
{
    RoundResult result{CurrentSceneState(), {}, app.Picture().copy()};
    for (std::size_t i = 0; i < result.files.size(); ++i)
        result.files[i] = ReadFileText(kStageFileNames[i]);
    return result;
}

// The pages the process holds in memory, in bytes, as the kernel counts
// them.
std::int64_t ResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// The bytes of heap blocks in use. Under AddressSanitizer its own
// allocator keeps the count, and freed blocks wait in a quarantine that
// makes the resident size meaningless.
std::int64_t LiveHeapBytes()
{
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

bool ResidentSizeCounts()
{
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

bool AllPensEmpty(const CTintraxView& view)
{
    for (int pen = 0; pen < kPenCount; ++pen)
        if (!view.Pen(pen).IsEmpty())
            return false;
    return true;
}

struct MemoryUse {
    std::int64_t resident = 0;
    std::int64_t heap = 0;
};

MemoryUse MemoryNow()
{
    return {ResidentBytes(), LiveHeapBytes()};
}

// The rounds go through every combination of scene and size in this many.
constexpr int kCycle = 6;

// Memory is compared at the ends of two rounds that leave the same scene
// at the same size: the last one, and the first after the warm-up.
constexpr int kWarmUpRound = kWarmUpRounds + (kRounds - 1 - kWarmUpRounds) % kCycle;

using FirstResults = std::map<std::pair<std::size_t, std::size_t>, RoundResult>;

// One round; its result must equal the first of its scene and size.
void RunRound(WholeApplication& app, int round, FirstResults& firstResults)
{
    const std::size_t scene = static_cast<std::size_t>(round) % kScenes.size();
    // Sizes change every third round, so each scene meets each size.
    const std::size_t size = static_cast<std::size_t>(round / 3) % kSizes.size();
    if (round % 3 == 0)
        app.Resize(kSizes[size].first, kSizes[size].second);
    if (round % 10 == 9) {
        ASSERT_TRUE(app.Send(ID_FILE_NEW));
        ASSERT_TRUE(app.Caption().startsWith("Untitled")) << app.Caption().toStdString();
    }

    const InputOutcome input = app.EnterValues(kScenes[scene]);
    ASSERT_TRUE(input.confirmed);
    ASSERT_TRUE(input.messages.empty());
    ModalDriver boxes;
    app.Send(ID_PRIKAZI_TRIKOTNIK);
    app.Send(ID_SENCENJE);
    ASSERT_EQ(boxes.Messages().size(), 0u) << boxes.Messages().front().text.toStdString();
    ASSERT_TRUE(AllPensEmpty(app.View())) << "the pens outlived the shading";

    const RoundResult result = ResultOfRound(app);
    const auto [first, isFirst] = firstResults.try_emplace({scene, size}, result);
    if (!isFirst) {
        ASSERT_TRUE(result == first->second) << "scene " << scene << " at size " << size << " differs";
    }
}

TEST(Soak, AThousandRoundsGiveTheSameResultsInFlatMemory)
{
    WholeApplication app;
    FirstResults firstResults;
    MemoryUse afterWarmUp;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RunRound(app, round, firstResults);
        if (HasFatalFailure())
            return;
        if (round == kWarmUpRound)
            afterWarmUp = MemoryNow();
    }

    const MemoryUse atEnd = MemoryNow();
    std::cout << "Soak: resident " << afterWarmUp.resident << " bytes after the warm-up, " << atEnd.resident
              << " at the end; heap in use " << afterWarmUp.heap << " and " << atEnd.heap << "\n";
    EXPECT_LE(atEnd.heap - afterWarmUp.heap, kHeapMargin);
    if (ResidentSizeCounts()) {
        EXPECT_LE(atEnd.resident - afterWarmUp.resident, kResidentMargin);
    }
}

}  // namespace
