// The tests' definition of PlotPoint: instead of painting, it remembers every
// point it was given, so a test can check what a stage plotted.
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
void ClearPlottedPoints();
