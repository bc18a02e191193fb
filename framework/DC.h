// Drawing contexts. A CDC paints a window's surface: lines with the selected
// pen (the end point left out) and text in the default font, black on an
// opaque white background. It writes the image's pixels itself and notes
// what it painted; a CClientDC hands that region to the window for
// repainting when it is released. Acquiring and releasing one costs a few
// nanoseconds, so a context per plotted point is fine.
//
// A surface must not be resized or copied while a context on it lives.
#pragma once

#include <QRect>

#include <cstdint>

class CPen;
class CWnd;
class QImage;
class QString;
class Surface;

class CDC {
public:
    // A context on `surface`; on null it paints nothing.
    explicit CDC(Surface* surface);
    ~CDC() = default;

    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Selects a pen and returns the previously selected one (null for the
    // default pen). Selecting a null or empty pen changes nothing and
    // returns null: the context keeps its current pen.
    CPen* SelectObject(CPen* pen);

    // Positions may lie anywhere within 2^32 of the origin; only pixels on
    // the surface are painted.
    void MoveTo(std::int64_t x, std::int64_t y);
    // Draws from the current position to (x, y) without painting (x, y)
    // itself, then makes (x, y) the current position.
    void LineTo(std::int64_t x, std::int64_t y);

    // Writes text with its top left corner at (x, y).
    void TextOut(int x, int y, const QString& text);

protected:
    // The bounding box of every pixel painted so far.
    QRect PaintedRect() const;

    Surface* m_surface;

private:
    void FetchPixels();
    void NotePainted(int left, int top, int right, int bottom);
    void PaintLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    std::uint32_t* m_bits = nullptr;
    std::int64_t m_pixelsPerLine = 0;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    CPen* m_pen = nullptr;
    std::uint32_t m_penPixel = 0xFF000000u;  // the default pen: solid black
    std::int64_t m_x = 0;
    std::int64_t m_y = 0;
    // Inclusive bounds; empty while left > right.
    int m_paintedLeft = 1;
    int m_paintedTop = 1;
    int m_paintedRight = 0;
    int m_paintedBottom = 0;
};

// A context on a window's client area, for as long as the object lives.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC();
};
