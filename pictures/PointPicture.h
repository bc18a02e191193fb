// A stage file's points painted as the program plots them: pixel (x + 1,
// y + 1) in the pen of the point's intensity, each point over the ones
// before it, on the window's white background.
#pragma once

#include "pictures/PenColours.h"
#include "pictures/PictureFrame.h"
#include "pictures/Raster.h"
#include "pictures/StagePoints.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pictures {

struct PaintedPoints {
    Raster picture;
    std::int64_t outside = 0;  // points whose pixel lies outside the client area
};

// On a client area of `width` by `height` pixels; the picture is the part
// `shown` of it (by default all of it).
PaintedPoints PaintPoints(const std::vector<PenPoint>& points, const PenColours& pens, int width, int height,
    std::optional<PictureFrame> shown = std::nullopt);

}  // namespace pictures
