#include "pictures/DifferencePicture.h"

#include "pictures/PenColours.h"

namespace pictures {

namespace {

constexpr std::int16_t kNoPen = -1;
constexpr std::int16_t kPaired = -2;  // a found pixel already coloured

// The pen each pixel of the client area is painted with, or kNoPen; the
// pixels painted are appended to `painted`, each once.
std::vector<std::int16_t> PenGrid(const std::vector<PenPoint>& points, const Raster& area,
    std::vector<ClientPixel>& painted)
{
    std::vector<std::int16_t> pens(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()), kNoPen);
    for (const PenPoint& point : points) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (!area.Contains(x, y))
            continue;
        const auto pixel = static_cast<std::size_t>(y * area.Width() + x);
        if (pens[pixel] == kNoPen)
            painted.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
        pens[pixel] = static_cast<std::int16_t>(PenFor(point.intensity));
    }
    return pens;
}

// Most of the client area is the background, so a colour is dimmed once
// for each run of pixels that has it.
Raster DimmedCopy(const Raster& base)
{
    Raster dimmed(base.Width(), base.Height(), Dimmed(kBackground));
    std::uint32_t colour = kBackground;
    std::uint32_t faded = Dimmed(kBackground);
    for (int y = 0; y < base.Height(); ++y) {
        for (int x = 0; x < base.Width(); ++x) {
            if (base.At(x, y) != colour) {
                colour = base.At(x, y);
                faded = Dimmed(colour);
            }
            dimmed.Set(x, y, faded);
        }
    }
    return dimmed;
}

}  // namespace

PixelPairing::PixelPairing(const std::vector<PenPoint>& reference, const Raster& base)
    : m_dimmed(DimmedCopy(base))
{
    m_expectedPens = PenGrid(reference, base, m_expectedPixels);
}

DifferencePicture PixelPairing::Compare(const std::vector<PenPoint>& found, std::optional<PictureFrame> shown) const
{
    const PictureFrame frame = shown.value_or(PictureFrame{0, 0, m_dimmed.Width(), m_dimmed.Height()});
    // Only the pixels either side paints are looked at: the rest of the
    // picture is the dimmed reference as it is.
    DifferencePicture result{m_dimmed.Part(frame.left, frame.top, frame.width, frame.height), {}};
    const auto width = static_cast<std::size_t>(m_dimmed.Width());
    // The student's pens over the frame, by the frame's pixels.
    std::vector<std::int16_t> foundPens(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height), kNoPen);
    const auto inFrame = [&frame](std::int64_t x, std::int64_t y) {
        return x >= frame.left && y >= frame.top && x < frame.left + frame.width && y < frame.top + frame.height;
    };
    const auto framePixel = [&frame](std::int64_t x, std::int64_t y) {
        return static_cast<std::size_t>((y - frame.top) * frame.width + (x - frame.left));
    };
    for (const PenPoint& point : found) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (inFrame(x, y))
            foundPens[framePixel(x, y)] = static_cast<std::int16_t>(PenFor(point.intensity));
    }
    const auto colour = [&result, &frame](std::int64_t x, std::int64_t y, std::uint32_t fate) {
        result.picture.Set(static_cast<int>(x - frame.left), static_cast<int>(y - frame.top), fate);
    };
    for (const ClientPixel& expected : m_expectedPixels) {
        const std::int64_t x = expected.x;
        const std::int64_t y = expected.y;
        if (!inFrame(x, y))
            continue;
        const std::size_t pixel = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
        std::int16_t& painted = foundPens[framePixel(x, y)];
        if (painted == kNoPen) {
            colour(x, y, kMissingColour);
            ++result.counts.missing;
        } else if (painted == m_expectedPens[pixel]) {
            colour(x, y, kRightColour);
            ++result.counts.right;
        } else {
            colour(x, y, kWrongPenColour);
            ++result.counts.wrongPen;
        }
        painted = kPaired;
    }
    // What is left of the student's pixels lies where the reference paints
    // nothing.
    for (const PenPoint& point : found) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (!inFrame(x, y) || foundPens[framePixel(x, y)] == kPaired)
            continue;
        colour(x, y, kExtraColour);
        ++result.counts.extra;
        foundPens[framePixel(x, y)] = kPaired;
    }
    return result;
}

DifferencePicture ComparePixels(const std::vector<PenPoint>& reference, const std::vector<PenPoint>& found,
    const Raster& base)
{
    return PixelPairing(reference, base).Compare(found);
}

}  // namespace pictures
