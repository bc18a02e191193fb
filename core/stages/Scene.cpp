#include "core/stages/Scene.h"

// Every table starts zero, as the program's first command expects; the
// outline and span tables start empty and grow with the scene.
std::array<Vec3, 4> g_vertex{};
Vec3 g_light{};
std::array<double, 4> g_intensity{};

std::vector<ScanPoint> g_outline;
std::int32_t g_outlineCount = 0;

std::vector<ScanPoint> g_spans;
std::int32_t g_spanCount = 0;

// The view creates the record when it is constructed.
InputRecord* g_input = nullptr;
