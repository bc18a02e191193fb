/*
 * Plots points in list order into a raster the size of the shown frame, and counts those that miss
 * the client area.
 */
#include "pictures/PointPicture.h"

namespace pictures {

PaintedPoints PaintPoints(const std::vector<PenPoint>& points, const PenColours& pens, int width, int height,
    std::optional<PictureFrame> shown)
{
    const PictureFrame frame = shown.value_or(PictureFrame{0, 0, width, height});
    PaintedPoints painted{Raster(frame.width, frame.height), 0};
    for (const PenPoint& point : points) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (x < 0 || y < 0 || x >= width || y >= height) {
            ++painted.outside;
            continue;
        }
        // A point inside the client area but outside the frame is neither drawn nor counted as
        // outside.
        if (painted.picture.Contains(x - frame.left, y - frame.top))
            painted.picture.Set(static_cast<int>(x - frame.left), static_cast<int>(y - frame.top),
                pens[PenFor(point.intensity)]);
    }
    return painted;
}

}  // namespace pictures
