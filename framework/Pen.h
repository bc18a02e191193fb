// Pens: a colour to draw lines with. A pen is empty until CreatePen gives it
// a drawing object and again after DeleteObject.
#pragma once

#include <cstdint>

// A colour as the program gives it: red in the low byte, then green, then
// blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 | static_cast<COLORREF>(blue) << 16;
}

// Pen styles.
enum : int { PS_SOLID = 0 };

class CPen {
public:
    CPen() = default;
    ~CPen() = default;

    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;

    // Gives the pen a solid line of the colour. Only solid pens of width 1
    // exist on the program's surfaces; other styles and widths are refused.
    bool CreatePen(int style, int width, COLORREF colour);

    // Frees the drawing object; false when the pen was already empty.
    bool DeleteObject();

    bool IsEmpty() const { return !m_created; }
    COLORREF GetColor() const { return m_colour; }

    // The pen's colour as a surface pixel (0xAARRGGBB, opaque).
    std::uint32_t SurfacePixel() const { return m_pixel; }

private:
    bool m_created = false;
    COLORREF m_colour = 0;
    std::uint32_t m_pixel = 0xFF000000u;
};
