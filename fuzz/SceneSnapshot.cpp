#include "fuzz/SceneSnapshot.h"

#include "core/stages/Scene.h"

#include <bit>
#include <vector>

namespace {

// A multiply-xorshift mix: not for adversaries, only sensitive to any change
// of any bit.
class Hasher {
public:
    void Add(std::uint64_t value)
    {
        m_state = (m_state ^ value) * 0x9E3779B97F4A7C15u;
        m_state ^= m_state >> 29;
    }

    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }

    void Add(const Vec3& v)
    {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }

    // Field by field: the record's padding is not part of its value.
    void Add(const ScanPoint& point)
    {
        Add(point.intensity);
        Add((std::uint64_t{static_cast<std::uint32_t>(point.x)} << 32) | static_cast<std::uint32_t>(point.y));
        Add((std::uint64_t{static_cast<std::uint32_t>(point.z)} << 16) | static_cast<std::uint16_t>(point.edge));
    }

    std::uint64_t Value() const { return m_state; }

private:
    std::uint64_t m_state = 0xCBF29CE484222325u;
};

// Every entry the table holds, valid or not: a step must not change those
// beyond the count either.
std::uint64_t TableHash(const std::vector<ScanPoint>& table)
{
    Hasher hasher;
    for (const ScanPoint& point : table)
        hasher.Add(point);
    return hasher.Value();
}

std::uint64_t VerticesLightAndIntensitiesHash()
{
    Hasher hasher;
    for (const Vec3& vertex : g_vertex)
        hasher.Add(vertex);
    hasher.Add(g_light);
    for (double intensity : g_intensity)
        hasher.Add(intensity);
    return hasher.Value();
}

}  // namespace

ShadingInputSnapshot TakeShadingInputSnapshot()
{
    return {VerticesLightAndIntensitiesHash(), g_outlineCount, g_outline.size(), TableHash(g_outline)};
}

SceneSnapshot TakeSnapshot()
{
    return {TakeShadingInputSnapshot(), g_spanCount, g_spans.size(), TableHash(g_spans)};
}
