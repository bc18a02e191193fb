#include "pictures/PointPicture.h"

PaintedPoints PaintPoints(const std::vector<PenPoint>& points, const PenColours& pens, int width, int height)
{
    PaintedPoints painted{Raster(width, height), 0};
    for (const PenPoint& point : points) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (!painted.picture.Contains(x, y)) {
            ++painted.outside;
            continue;
        }
        painted.picture.Set(static_cast<int>(x), static_cast<int>(y), pens[PenFor(point.intensity)]);
    }
    return painted;
}
