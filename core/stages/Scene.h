// The scene of the program: one triangle, one point light, the three vertex
// intensities, the traced outline and the filled spans. Every stage reads the
// tables the previous stage left and writes its own; there is no scene object.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A point or direction. x grows to the right and y downwards, in view
// pixels; z only takes part in the lighting.
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One pixel position with its shading data. The same record serves the
// outline table (intensity stays 0) and the span table.
struct ScanPoint {
    double intensity = 0.0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int16_t edge = 0;  // 1: vertex 1 to 2, 2: vertex 2 to 3, 3: vertex 3 to 1
};

// The fifteen values of the input dialog, in dialog order.
struct InputRecord {
    double x1 = 0.0, x2 = 0.0, x3 = 0.0;
    double y1 = 0.0, y2 = 0.0, y3 = 0.0;
    double z1 = 0.0, z2 = 0.0, z3 = 0.0;
    double lx = 0.0, ly = 0.0, lz = 0.0;
    double red = 0.0, green = 0.0, blue = 0.0;  // percentages 0..100
};

// Vertices and intensities are numbered 1..3; entry 0 is never used, so
// vertex k is entry k.
extern std::array<Vec3, 4> g_vertex;
extern Vec3 g_light;
extern std::array<double, 4> g_intensity;

// Outline points from entry 0 upwards: first in tracing order, then in
// scanline order. The table grows with the scene; g_outlineCount says how
// many entries are valid.
extern std::vector<ScanPoint> g_outline;
extern std::int32_t g_outlineCount;

// Span pixels from entry 1 upwards; entry 0 is never written. g_spanCount is
// the index of the last valid entry.
extern std::vector<ScanPoint> g_spans;
extern std::int32_t g_spanCount;

// The user's values. The view creates the record and frees it.
extern InputRecord* g_input;

// The one conversion from a real to a pixel coordinate, a count or a pen
// number: truncate toward zero to 64 bits and keep the low 32 bits as a
// signed value. NaN, infinities and magnitudes of 2^63 or more give 0.
constexpr std::int32_t RealToInt(double value)
{
    constexpr double twoTo63 = 9223372036854775808.0;
    if (!(value < twoTo63 && value > -twoTo63))
        return 0;
    const auto truncated = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(truncated));
}

// The pen that paints an intensity: 0 is black, 255 the user's colour.
// Out-of-range numbers are possible (a triangle facing away from the light);
// the view clamps them.
constexpr std::int32_t PenNumber(double intensity)
{
    return RealToInt(255.0 * intensity);
}
