// Drawing contexts. A CDC paints a window's surface: lines with the selected
// pen (the end point left out) and text in the default font, black on an
// opaque white background. It writes the image's pixels itself and notes
// what it painted; a CClientDC hands that region to the window for
// repainting when it is released. Acquiring and releasing one and painting
// a pixel cost a few nanoseconds (the shading paints every pixel through a
// context of its own), which is why the everyday steps are inline here.
//
// A surface must not be resized while a context on it lives.
#pragma once

#include "framework/Pen.h"
#include "framework/Surface.h"
#include "framework/Wnd.h"

#include <algorithm>
#include <cstdint>

class QString;

class CDC {
public:
    // A context on `surface`; on null it paints nothing.
    explicit CDC(Surface* surface)
        : m_surface(surface)
    {
        TakePixels();
    }
    ~CDC() = default;

    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Selects a pen and returns the previously selected one (null for the
    // default pen). Selecting a null or empty pen changes nothing and
    // returns null: the context keeps its current pen.
    CPen* SelectObject(CPen* pen)
    {
        if (pen == nullptr || pen->IsEmpty())
            return nullptr;
        CPen* previous = m_pen;
        m_pen = pen;
        m_penPixel = pen->SurfacePixel();
        return previous;
    }

    // Positions may lie anywhere within 2^32 of the origin; only pixels on
    // the surface are painted.
    void MoveTo(std::int64_t x, std::int64_t y)
    {
        m_x = x;
        m_y = y;
    }

    // Draws from the current position to (x, y) without painting (x, y)
    // itself, then makes (x, y) the current position.
    void LineTo(std::int64_t x, std::int64_t y)
    {
        const std::int64_t dx = x - m_x;
        const std::int64_t dy = y - m_y;
        if (m_bits != nullptr) {
            // The commonest line of all, a plotted point, paints only its
            // start; any longer line takes the general routine.
            if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)
                PaintStartOfStep(dx != 0 || dy != 0);
            else
                PaintLine(m_x, m_y, x, y);
        }
        m_x = x;
        m_y = y;
    }

    // Writes text with its top left corner at (x, y).
    void TextOut(int x, int y, const QString& text);

protected:
    // Hands the bounding box of what was painted to the surface.
    void ReportPainted()
    {
        if (m_surface != nullptr && m_paintedLeft <= m_paintedRight)
            m_surface->AddDirty(m_paintedLeft, m_paintedTop, m_paintedRight, m_paintedBottom);
    }

private:
    void TakePixels()
    {
        if (m_surface == nullptr)
            return;
        const Surface::Pixels& pixels = m_surface->PixelAccess();
        m_bits = pixels.bits;
        m_pixelsPerLine = pixels.pixelsPerLine;
        m_width = pixels.width;
        m_height = pixels.height;
    }

    void PaintStartOfStep(bool moves)
    {
        if (!moves || m_x < 0 || m_x >= m_width || m_y < 0 || m_y >= m_height)
            return;
        m_bits[m_y * m_pixelsPerLine + m_x] = m_penPixel;
        const auto x = static_cast<int>(m_x);
        const auto y = static_cast<int>(m_y);
        NotePainted(x, y, x, y);
    }

    void NotePainted(int left, int top, int right, int bottom)
    {
        m_paintedLeft = std::min(m_paintedLeft, left);
        m_paintedTop = std::min(m_paintedTop, top);
        m_paintedRight = std::max(m_paintedRight, right);
        m_paintedBottom = std::max(m_paintedBottom, bottom);
    }

    void PaintLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    friend class CPixelPainter;

    Surface* m_surface;
    std::uint32_t* m_bits = nullptr;
    std::int64_t m_pixelsPerLine = 0;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    CPen* m_pen = nullptr;
    std::uint32_t m_penPixel = 0xFF000000u;  // the default pen: solid black
    std::int64_t m_x = 0;
    std::int64_t m_y = 0;
    // Inclusive bounds of what was painted; empty while left > right.
    int m_paintedLeft = kNothingPainted;
    int m_paintedTop = kNothingPainted;
    int m_paintedRight = -1;
    int m_paintedBottom = -1;

    static constexpr int kNothingPainted = 1 << 30;
};

// Paints single pixels of a context's surface with pens, for very many of
// them. A pixel painted here is what selecting the pen into the context,
// moving to the pixel and drawing one step away would paint, but the
// context's pen and position stay as they were. The painter is meant to be
// a local object: its fields can then stay in registers, where the
// context's would have to be read again after every pixel written, and what
// it painted is handed to the context when it goes.
class CPixelPainter {
public:
    explicit CPixelPainter(CDC& dc)
        : m_dc(dc)
        , m_bits(dc.m_bits)
        , m_pixelsPerLine(dc.m_pixelsPerLine)
        , m_width(dc.m_width)
        , m_height(dc.m_height)
    {
    }

    ~CPixelPainter()
    {
        if (m_left <= m_right)
            m_dc.NotePainted(m_left, m_top, m_right, m_bottom);
    }

    CPixelPainter(const CPixelPainter&) = delete;
    CPixelPainter& operator=(const CPixelPainter&) = delete;

    // Paints (x, y) with a pen that is not empty, when it lies on the
    // surface.
    void Paint(std::int64_t x, std::int64_t y, const CPen& pen)
    {
        if (m_bits == nullptr || x < 0 || x >= m_width || y < 0 || y >= m_height)
            return;
        m_bits[y * m_pixelsPerLine + x] = pen.SurfacePixel();
        const auto column = static_cast<int>(x);
        const auto row = static_cast<int>(y);
        m_left = std::min(m_left, column);
        m_top = std::min(m_top, row);
        m_right = std::max(m_right, column);
        m_bottom = std::max(m_bottom, row);
    }

private:
    CDC& m_dc;
    std::uint32_t* m_bits;
    std::int64_t m_pixelsPerLine;
    std::int64_t m_width;
    std::int64_t m_height;
    // Inclusive bounds of what was painted; empty while left > right.
    int m_left = CDC::kNothingPainted;
    int m_top = CDC::kNothingPainted;
    int m_right = -1;
    int m_bottom = -1;
};

// A context on a window's client area, for as long as the object lives.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd)
        : CDC(wnd != nullptr ? wnd->ClientSurface() : nullptr)
    {
    }

    ~CClientDC() { ReportPainted(); }

    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
};
