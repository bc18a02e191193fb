// The only lighting in the program: at each vertex, the cosine between the
// vertex normal and the direction to the point light.
#pragma once

#include "core/files/FileError.h"
#include "core/stages/Scene.h"
#include "core/stages/StageDestination.h"

#include <optional>

namespace core {
class ReplacedFile;
}

Vec3 VecDiff(Vec3 a, Vec3 b);
Vec3 VecCross(Vec3 a, Vec3 b);
Vec3 VecNormalize(Vec3 a);  // a zero vector gives NaN components
double VecDot(Vec3 a, Vec3 b);

// Fills g_intensity[1..3] from g_vertex and g_light and writes "int1.out"
// with `writeFile`.
std::optional<core::FileError> ComputeVertexIntensities(const StageFileWriter& writeFile = WriteStageFile);

// The lighting part of ComputeVertexIntensities alone, for writers of the
// file other than its own: fills g_intensity[1..3] and writes nothing.
void LightVertices();

// The three records of "int1.out" for g_vertex and g_intensity, into `file`.
void AppendIntensityLines(core::ReplacedFile& file);
