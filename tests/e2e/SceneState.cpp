/*
 * Copies the global scene data into flat vectors of numbers, a snapshot that later changes to the
 * globals do not touch. A point adds five numbers and a vector three, in a fixed order.
 */
#include "tests/e2e/SceneState.h"

#include "core/stages/Scene.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kNumbersPerPoint = 5;

void AppendPoint(std::vector<double>& numbers, const ScanPoint& point)
{
    numbers.push_back(point.x);
    numbers.push_back(point.y);
    numbers.push_back(point.z);
    numbers.push_back(point.edge);
    numbers.push_back(point.intensity);
}

void AppendVector(std::vector<double>& numbers, const Vec3& v)
{
    numbers.insert(numbers.end(), {v.x, v.y, v.z});
}

}  // namespace

SceneState CurrentSceneState()
{
    SceneState state;
    if (g_input != nullptr) {
        const InputRecord& r = *g_input;
        state.record = {r.x1, r.x2, r.x3, r.y1, r.y2, r.y3, r.z1, r.z2, r.z3, r.lx, r.ly, r.lz, r.red, r.green,
            r.blue};
    }
    for (int k = 1; k <= 3; ++k)
        AppendVector(state.vertices, g_vertex[k]);
    AppendVector(state.vertices, g_light);
    state.intensities.assign(g_intensity.begin() + 1, g_intensity.end());
    // A negative count is raised to 0 before the cast, which would turn it into a huge size.
    state.outline.reserve(kNumbersPerPoint * static_cast<std::size_t>(std::max(g_outlineCount, 0)));
    for (std::int32_t i = 0; i < g_outlineCount; ++i)
        AppendPoint(state.outline, g_outline[static_cast<std::size_t>(i)]);
    state.spans.reserve(kNumbersPerPoint * static_cast<std::size_t>(std::max(g_spanCount, 0)));
    // Spans count from 1, unlike the outline: with g_spanCount 2 this reads entries 1 and 2.
    for (std::int32_t i = 1; i <= g_spanCount; ++i)
        AppendPoint(state.spans, g_spans[static_cast<std::size_t>(i)]);
    return state;
}
