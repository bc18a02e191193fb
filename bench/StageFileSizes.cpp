#include "bench/StageFileSizes.h"

#include "core/stages/OutlineTracer.h"
#include "core/stages/ScanlineOrdering.h"
#include "core/stages/Scene.h"
#include "core/stages/SpanBuilder.h"
#include "core/stages/VertexIntensities.h"

#include <filesystem>

std::array<std::uintmax_t, 4> StageFileSizes(const BenchScene& scene)
{
    LoadScene(scene);
    g_outlineCount = 0;
    TraceOutline(g_vertex[1].x, g_vertex[1].y, g_vertex[2].x, g_vertex[2].y, g_vertex[3].x, g_vertex[3].y);
    (void)WriteOutlineFile();
    (void)ComputeVertexIntensities();
    (void)OrderOutline(g_outline, g_outlineCount);
    (void)BuildSpans(g_outline);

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
