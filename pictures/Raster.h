// A picture held in memory: rows of pixels, each 0xFFRRGGBB, the layout
// the PNG encoder reads. Pixel (0, 0) is the client area's top left.
#pragma once

#include "pictures/PngEncoding.h"

#include <cstdint>
#include <vector>

namespace pictures {

constexpr std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xFF000000u | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
}

// The window's background, which every picture starts from.
inline constexpr std::uint32_t kBackground = Rgb(255, 255, 255);

class Raster {
public:
    Raster(int width, int height, std::uint32_t background = kBackground);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(std::int64_t x, std::int64_t y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }
    // Only for pixels the raster contains.
    std::uint32_t At(int x, int y) const { return m_pixels[Index(x, y)]; }
    void Set(int x, int y, std::uint32_t colour) { m_pixels[Index(x, y)] = colour; }

    // A copy of the part from (left, top), `width` by `height` pixels,
    // which must lie inside.
    Raster Part(int left, int top, int width, int height) const;

    PixelRows Rows() const;
    // The rows of the part from (left, top), `width` by `height` pixels,
    // which must lie inside; nothing is copied.
    PixelRows Rows(int left, int top, int width, int height) const;

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace pictures
