#include "cli/LightFacing.h"

#include "core/stages/VertexIntensities.h"

namespace cli {

bool FacesAwayFromLight(const InputRecord& input)
{
    const Vec3 v1{input.x1, input.y1, input.z1};
    const Vec3 v2{input.x2, input.y2, input.z2};
    const Vec3 v3{input.x3, input.y3, input.z3};
    const Vec3 light{input.lx, input.ly, input.lz};
    // The normal the intensities use at vertex 1; the other two point the
    // same way. No length is needed, only on which side the light lies.
    const Vec3 normal = VecCross(VecDiff(v3, v1), VecDiff(v2, v1));
    for (const Vec3& vertex : {v1, v2, v3})
        if (!(VecDot(normal, VecDiff(light, vertex)) < 0.0))
            return false;
    return true;
}

}  // namespace cli
