// The tests' plot target: instead of painting, it remembers every point the
// core plotted, so a test can check what a stage plotted.
#pragma once

#include <cstdint>
#include <vector>

struct PlottedPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    double intensity = 0.0;

    friend bool operator==(const PlottedPoint&, const PlottedPoint&) = default;
};

// Every point plotted since the last ClearPlottedPoints(), in plotting order.
std::vector<PlottedPoint>& PlottedPoints();
// Empties the recording and makes it the core's plot target.
void ClearPlottedPoints();
