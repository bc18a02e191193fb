// Everything the commands keep between them, captured to compare: the
// input record, the scene tables with their valid entries, and the counts.
#pragma once

#include <vector>

struct SceneState {
    std::vector<double> record;
    std::vector<double> vertices;  // entries 1..3, then the light
    std::vector<double> intensities;
    std::vector<double> outline;  // x, y, z, edge and intensity of each valid entry
    std::vector<double> spans;

    bool operator==(const SceneState&) const = default;
};

SceneState CurrentSceneState();
