/*
 * Keeps a pen's colour in both byte orders, converted once at creation so that drawing need not.
 */
#include "framework/Pen.h"

namespace {

// RGB(255, 128, 0) is 0x000080FF and becomes 0xFFFF8000.
std::uint32_t SurfacePixelOf(COLORREF colour)
{
    const std::uint32_t red = colour & 0xFFu;
    const std::uint32_t green = (colour >> 8) & 0xFFu;
    const std::uint32_t blue = (colour >> 16) & 0xFFu;
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

}  // namespace

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    // A pen in use must be emptied by DeleteObject before it takes another colour.
    if (m_created || style != PS_SOLID || width != 1)
        return false;
    m_created = true;
    m_colour = colour;
    m_pixel = SurfacePixelOf(colour);
    return true;
}

bool CPen::DeleteObject()
{
    if (!m_created)
        return false;
    m_created = false;
    m_colour = 0;
    m_pixel = 0xFF000000u;
    return true;
}
