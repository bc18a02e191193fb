#include "pictures/DifferencePicture.h"

#include "pictures/PenColours.h"

namespace {

constexpr std::int16_t kNoPen = -1;
constexpr std::int16_t kPaired = -2;  // a found pixel already coloured

// The pen each pixel of the client area is painted with, or kNoPen; the
// pixels painted are appended to `painted` (when not null), each once.
std::vector<std::int16_t> PenGrid(const std::vector<PenPoint>& points, const Raster& area,
    std::vector<std::size_t>* painted)
{
    std::vector<std::int16_t> pens(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()), kNoPen);
    for (const PenPoint& point : points) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (!area.Contains(x, y))
            continue;
        const auto pixel = static_cast<std::size_t>(y * area.Width() + x);
        if (painted != nullptr && pens[pixel] == kNoPen)
            painted->push_back(pixel);
        pens[pixel] = static_cast<std::int16_t>(PenFor(point.intensity));
    }
    return pens;
}

Raster DimmedCopy(const Raster& base)
{
    Raster dimmed(base.Width(), base.Height());
    for (int y = 0; y < base.Height(); ++y)
        for (int x = 0; x < base.Width(); ++x)
            dimmed.Set(x, y, Dimmed(base.At(x, y)));
    return dimmed;
}

}  // namespace

PixelPairing::PixelPairing(const std::vector<PenPoint>& reference, const Raster& base)
    : m_dimmed(DimmedCopy(base))
{
    m_expectedPens = PenGrid(reference, base, &m_expectedPixels);
}

DifferencePicture PixelPairing::Compare(const std::vector<PenPoint>& found) const
{
    // Only the pixels either side paints are looked at: the rest of the
    // picture is the dimmed reference as it is.
    std::vector<std::int16_t> foundPens = PenGrid(found, m_dimmed, nullptr);
    DifferencePicture result{m_dimmed, {}};
    const auto width = static_cast<std::size_t>(m_dimmed.Width());
    const auto colour = [&result, width](std::size_t pixel, std::uint32_t fate) {
        result.picture.Set(static_cast<int>(pixel % width), static_cast<int>(pixel / width), fate);
    };
    for (const std::size_t pixel : m_expectedPixels) {
        const std::int16_t painted = foundPens[pixel];
        if (painted == kNoPen) {
            colour(pixel, kMissingColour);
            ++result.counts.missing;
        } else if (painted == m_expectedPens[pixel]) {
            colour(pixel, kRightColour);
            ++result.counts.right;
        } else {
            colour(pixel, kWrongPenColour);
            ++result.counts.wrongPen;
        }
        foundPens[pixel] = kPaired;
    }
    // What is left of the student's pixels lies where the reference paints
    // nothing.
    for (const PenPoint& point : found) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (!m_dimmed.Contains(x, y))
            continue;
        const auto pixel = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
        if (foundPens[pixel] == kPaired)
            continue;
        colour(pixel, kExtraColour);
        ++result.counts.extra;
        foundPens[pixel] = kPaired;
    }
    return result;
}

DifferencePicture ComparePixels(const std::vector<PenPoint>& reference, const std::vector<PenPoint>& found,
    const Raster& base)
{
    return PixelPairing(reference, base).Compare(found);
}
