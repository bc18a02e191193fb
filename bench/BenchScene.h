// The scenes the command benchmarks shade: the input dialog's built-in
// triangle in the default 800 x 600 client area, and a triangle that covers
// half of a full-HD client area (about a million span pixels).
#pragma once

#include "core/stages/Scene.h"

#include <array>

struct BenchScene {
    std::array<Vec3, 3> vertices;
    Vec3 light;
    int clientWidth;
    int clientHeight;
};

inline constexpr BenchScene kDefaultScene{
    {{{300.0, 100.0, 0.0}, {150.0, 250.0, 0.0}, {450.0, 250.0, 0.0}}}, {130.0, 270.0, 75.0}, 800, 600};

inline constexpr BenchScene kFullHdScene{
    {{{960.0, 0.0, 0.0}, {0.0, 1079.0, 0.0}, {1919.0, 1079.0, 0.0}}}, {960.0, 540.0, 400.0}, 1920, 1080};

// Puts the scene's vertices and light into g_vertex and g_light, as the
// input command does.
void LoadScene(const BenchScene& scene);
