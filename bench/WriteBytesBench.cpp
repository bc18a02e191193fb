// The practical floor of the two commands: putting as many bytes as their
// four stage files hold into the same directory, one write per file.
#include "bench/BenchScene.h"
#include "bench/StageFileSizes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include <fcntl.h>
#include <unistd.h>

using namespace core;

namespace {

// Replaces the file by a new one of `size` bytes from `bytes`: the old one
// is removed, the new one created and written in one call. Returns false on
// any failure.
bool WriteWholeFile(const char* name, const char* bytes, std::size_t size)
{
    if (unlink(name) != 0 && errno != ENOENT)
        return false;
    const int descriptor = open(name, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    const ssize_t written = write(descriptor, bytes, size);
    const bool closed = close(descriptor) == 0;
    return closed && written == static_cast<ssize_t>(size);
}

void BM_WriteBytes(benchmark::State& state, const BenchScene& scene)
{
    const auto sizes = StageFileSizes(scene);
    const std::string bytes(*std::max_element(sizes.begin(), sizes.end()), '0');
    std::uintmax_t total = 0;
    for (const std::uintmax_t size : sizes)
        total += size;

    for (auto _ : state) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string name(kStageFileNames[i]);
            if (!WriteWholeFile(name.c_str(), bytes.data(), sizes[i])) {
                state.SkipWithError(("could not write " + name).c_str());
                return;
            }
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(total));
    state.counters["file_bytes"] = static_cast<double>(total);
}

}  // namespace

BENCHMARK_CAPTURE(BM_WriteBytes, default, kDefaultScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteBytes, fullhd, kFullHdScene)->Unit(benchmark::kMillisecond);
