#include "pictures/DifferencePicture.h"

#include "pictures/PenColours.h"

namespace {

constexpr std::int16_t kNoPen = -1;

// The pen each pixel of the client area is painted with, or kNoPen.
std::vector<std::int16_t> PenGrid(const std::vector<PenPoint>& points, const Raster& area)
{
    std::vector<std::int16_t> pens(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()), kNoPen);
    for (const PenPoint& point : points) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (area.Contains(x, y))
            pens[static_cast<std::size_t>(y * area.Width() + x)] = static_cast<std::int16_t>(PenFor(point.intensity));
    }
    return pens;
}

}  // namespace

DifferencePicture ComparePixels(const std::vector<PenPoint>& reference, const std::vector<PenPoint>& found,
    const Raster& base)
{
    const std::vector<std::int16_t> expectedPens = PenGrid(reference, base);
    const std::vector<std::int16_t> foundPens = PenGrid(found, base);
    DifferencePicture result{Raster(base.Width(), base.Height()), {}};
    for (int y = 0; y < base.Height(); ++y) {
        for (int x = 0; x < base.Width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(base.Width()) + static_cast<std::size_t>(x);
            const std::int16_t expected = expectedPens[i];
            const std::int16_t painted = foundPens[i];
            std::uint32_t colour = Dimmed(base.At(x, y));
            if (expected == kNoPen && painted != kNoPen) {
                colour = kExtraColour;
                ++result.counts.extra;
            } else if (expected != kNoPen && painted == kNoPen) {
                colour = kMissingColour;
                ++result.counts.missing;
            } else if (expected != kNoPen && expected == painted) {
                colour = kRightColour;
                ++result.counts.right;
            } else if (expected != kNoPen) {
                colour = kWrongPenColour;
                ++result.counts.wrongPen;
            }
            result.picture.Set(x, y, colour);
        }
    }
    return result;
}
