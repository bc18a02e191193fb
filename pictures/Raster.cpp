/*
 * Keeps a picture as one block of pixels, row after row without gaps, and hands out views or
 * copies of it.
 */
#include "pictures/Raster.h"

#include <algorithm>

namespace pictures {

Raster::Raster(int width, int height, std::uint32_t background)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background)
{
}

// The result points into m_pixels, so it must not outlive this raster.
PixelRows Raster::Rows() const
{
    const auto width = static_cast<std::size_t>(m_width);
    return {m_pixels.data(), width, static_cast<std::size_t>(m_height), width};
}

PixelRows Raster::Rows(int left, int top, int width, int height) const
{
    // The stride stays the full width: in a raster 100 wide, a part's next row starts 100 pixels
    // on, however narrow the part.
    return {m_pixels.data() + Index(left, top), static_cast<std::size_t>(width), static_cast<std::size_t>(height),
        static_cast<std::size_t>(m_width)};
}

Raster Raster::Part(int left, int top, int width, int height) const
{
    Raster part(width, height);
    const auto rowLength = static_cast<std::size_t>(width);
    for (int y = 0; y < height; ++y)
        std::copy_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(Index(left, top + y)), rowLength,
            part.m_pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowLength));
    return part;
}

}  // namespace pictures
