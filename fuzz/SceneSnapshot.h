// A cheap fingerprint of every scene table, to tell whether a step changed
// any of them.
#pragma once

#include <cstddef>
#include <cstdint>

// What the shading reads: the vertices, the light, the intensities and the
// outline.
struct ShadingInputSnapshot {
    std::uint64_t verticesLightAndIntensities = 0;
    std::int32_t outlineCount = 0;
    std::size_t outlineSize = 0;
    std::uint64_t outlineHash = 0;

    bool operator==(const ShadingInputSnapshot&) const = default;
};

struct SceneSnapshot {
    ShadingInputSnapshot shadingInput;
    std::int32_t spanCount = 0;
    std::size_t spanSize = 0;
    std::uint64_t spanHash = 0;

    bool operator==(const SceneSnapshot&) const = default;
};

ShadingInputSnapshot TakeShadingInputSnapshot();
SceneSnapshot TakeSnapshot();
