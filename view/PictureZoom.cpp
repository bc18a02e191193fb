/*
 * Keeps a zoom factor and a scroll offset measured in magnified pixels. Each change of size,
 * factor or offset ends in ClampOffset, so the mappings in the header can rely on an offset within
 * the picture.
 */
#include "view/PictureZoom.h"

#include <algorithm>
#include <iterator>

void PictureZoom::SetSizes(int pictureWidth, int pictureHeight, int viewportWidth, int viewportHeight)
{
    m_pictureWidth = std::max(pictureWidth, 0);
    m_pictureHeight = std::max(pictureHeight, 0);
    m_viewportWidth = std::max(viewportWidth, 0);
    m_viewportHeight = std::max(viewportHeight, 0);
    ClampOffset();
}

// A factor between two listed ones counts as the lower: 5 with one step up starts from 4 and gives
// 6.
int PictureZoom::SteppedFactor(int factor, int steps)
{
    // The place of the largest listed factor not above `factor`.
    const auto* place = std::upper_bound(kFactors.begin(), kFactors.end(), factor);
    std::ptrdiff_t index = std::max<std::ptrdiff_t>(std::distance(kFactors.begin(), place) - 1, 0);
    index = std::clamp<std::ptrdiff_t>(index + steps, 0, std::ssize(kFactors) - 1);
    return kFactors[static_cast<std::size_t>(index)];
}

void PictureZoom::ZoomAbout(int factor, std::int64_t screenX, std::int64_t screenY)
{
    factor = std::clamp(factor, kFactors.front(), kFactors.back());
    // The middle of the magnified pixel under the position, 2p + 1 in half
    // pixels, lands at the same place of the new factor's picture.
    const auto keep = [&](std::int64_t screen, std::int64_t offset) {
        const std::int64_t halfPixels = 2 * (screen + offset) + 1;
        return FloorDivide(halfPixels * factor, 2 * std::int64_t{m_factor}) - screen;
    };
    // Both offsets need the old m_factor, so it is replaced afterwards. From 1 to 2 at screen 10,
    // offset 0: 21 * 2 / 2 - 10 = 11, and (10 + 11) / 2 is pixel 10 again.
    m_offsetX = keep(screenX, m_offsetX);
    m_offsetY = keep(screenY, m_offsetY);
    m_factor = factor;
    ClampOffset();
}

void PictureZoom::ZoomAboutCentre(int factor)
{
    ZoomAbout(factor, m_viewportWidth / 2, m_viewportHeight / 2);
}

void PictureZoom::ScrollBy(std::int64_t dx, std::int64_t dy)
{
    m_offsetX += dx;
    m_offsetY += dy;
    ClampOffset();
}

// Plain division rounds toward zero, which would map screen -1 at factor 2 to pixel 0 instead of
// -1.
std::int64_t PictureZoom::FloorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

void PictureZoom::ClampOffset()
{
    // A magnified picture no larger than the viewport is pinned at 0.
    m_offsetX = std::clamp<std::int64_t>(m_offsetX, 0, std::max<std::int64_t>(m_pictureWidth * m_factor - m_viewportWidth, 0));
    m_offsetY = std::clamp<std::int64_t>(m_offsetY, 0, std::max<std::int64_t>(m_pictureHeight * m_factor - m_viewportHeight, 0));
}
