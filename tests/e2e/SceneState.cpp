#include "SceneState.h"

#include "Scene.h"

#include <cstddef>
#include <cstdint>

namespace {

void AppendPoint(std::vector<double>& numbers, const ScanPoint& point)
{
    numbers.insert(numbers.end(), {double(point.x), double(point.y), double(point.z), double(point.edge),
                                      point.intensity});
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
    for (std::int32_t i = 0; i < g_outlineCount; ++i)
        AppendPoint(state.outline, g_outline[static_cast<std::size_t>(i)]);
    for (std::int32_t i = 1; i <= g_spanCount; ++i)
        AppendPoint(state.spans, g_spans[static_cast<std::size_t>(i)]);
    return state;
}
