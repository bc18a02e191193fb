#include "core/stages/VertexIntensities.h"

#include "core/files/ReplacedFile.h"
#include "core/files/StageFileNames.h"

#include <cmath>

using namespace core;

Vec3 VecDiff(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec3 VecCross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 VecNormalize(Vec3 a)
{
    // No check for a zero vector: degenerate triangles and a light on a
    // vertex give NaN intensities, and those are written as they are.
    const double length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return {a.x / length, a.y / length, a.z / length};
}

double VecDot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

namespace {

// The unit normal at `vertex`: the cross product of the edge towards
// `first` with the edge towards `second`. The callers pick the order so that
// all three normals of a triangle point the same way.
Vec3 VertexNormal(Vec3 vertex, Vec3 first, Vec3 second)
{
    return VecNormalize(VecCross(VecDiff(first, vertex), VecDiff(second, vertex)));
}

void AppendIntensityRecord(ReplacedFile& file, int vertex)
{
    static constexpr const char* kHeadings[] = {"", "\n Intenziteta ogljisca 1 I(",
        "\n Intenziteta ogljisca 2 I(", "\n Intenziteta ogljisca 3 I("};
    file.Append(kHeadings[vertex]);
    file.AppendFixed6(g_vertex[vertex].x);
    file.Append(",");
    file.AppendFixed6(g_vertex[vertex].y);
    file.Append(") = ");
    file.AppendFixed6(g_intensity[vertex]);
    file.Append(" \n");
}

}  // namespace

std::optional<FileError> ComputeVertexIntensities(const StageFileWriter& writeFile)
{
    LightVertices();
    return writeFile(kIntensityFileName, AppendIntensityLines);
}

void AppendIntensityLines(ReplacedFile& file)
{
    for (int vertex = 1; vertex <= 3; ++vertex)
        AppendIntensityRecord(file, vertex);
}

void LightVertices()
{
    const Vec3 v1 = g_vertex[1];
    const Vec3 v2 = g_vertex[2];
    const Vec3 v3 = g_vertex[3];

    const Vec3 n1 = VertexNormal(v1, v3, v2);
    const Vec3 n2 = VertexNormal(v2, v1, v3);
    const Vec3 n3 = VertexNormal(v3, v2, v1);

    const Vec3 d1 = VecNormalize(VecDiff(g_light, v1));
    const Vec3 d2 = VecNormalize(VecDiff(g_light, v2));
    const Vec3 d3 = VecNormalize(VecDiff(g_light, v3));

    // No ambient term, no attenuation, no clamping: a vertex facing away
    // from the light gets a negative intensity.
    g_intensity[1] = VecDot(n1, d1);
    g_intensity[2] = VecDot(n2, d2);
    g_intensity[3] = VecDot(n3, d3);
}
