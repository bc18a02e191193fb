#include "bench/StageFileSizes.h"

#include "core/files/StageFileNames.h"
#include "core/stages/Commands.h"

#include <filesystem>

using namespace core;

std::array<std::uintmax_t, 4> StageFileSizes(const BenchScene& scene)
{
    LoadScene(scene);
    (void)ShowTriangle(CommandOutput{});
    (void)ShadeTriangle(CommandOutput{});

    // A file that could not be written counts as empty; the benchmarks that
    // write it will report the failure themselves.
    std::array<std::uintmax_t, 4> sizes{};
    for (std::size_t i = 0; i < kStageFileNames.size(); ++i) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(kStageFileNames[i], error);
        sizes[i] = error ? 0 : size;
    }
    return sizes;
}
