// The client area of a window as an image that only drawing contexts paint.
// The window shows the image as it is; nothing repaints it from elsewhere.
// Drawing contexts write the image's pixels themselves, and painted regions
// are collected and shown in one repaint once the event loop runs again, so
// plotting many single pixels costs no repaint each.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdint>

class QWidget;

class Surface {
public:
    // The background every erase fills the surface with.
    static constexpr QRgb kBackground = 0xFFFFFFFFu;

    // Where the pixels are: row y starts at bits + y * pixelsPerLine. Valid
    // until the next Resize.
    struct Pixels {
        std::uint32_t* bits = nullptr;
        std::int64_t pixelsPerLine = 0;
        int width = 0;
        int height = 0;
    };

    explicit Surface(QWidget* widget);

    // What the surface shows. Drawing writes into these very pixels, so a
    // picture to keep must be taken with copy(): a plain copy of a QImage
    // shares its pixels and would change with them.
    const QImage& Image() const { return m_image; }
    const Pixels& PixelAccess() const { return m_pixels; }

    // A new, erased image of this size; what was painted is lost.
    void Resize(int width, int height);
    void Erase() { Fill(kBackground); }
    void Fill(QRgb colour);

    // The image for a QPainter; call EndPainting when the painter is done.
    QImage& BeginPainting() { return m_image; }
    void EndPainting(const QRect& painted);
    // The image to paint on with a QPainter, as BeginPainting gives it; the
    // image itself must not be replaced, only Resize does that.
    QImage& Image() { return m_image; }

    // Notes a region that a drawing context painted (bounds inclusive).
    void AddDirty(int left, int top, int right, int bottom)
    {
        if (m_flushPosted) {
            m_dirtyLeft = std::min(m_dirtyLeft, left);
            m_dirtyTop = std::min(m_dirtyTop, top);
            m_dirtyRight = std::max(m_dirtyRight, right);
            m_dirtyBottom = std::max(m_dirtyBottom, bottom);
            return;
        }
        StartDirty(left, top, right, bottom);
    }

    void AddDirty(const QRect& rect)
    {
        if (!rect.isEmpty())
            AddDirty(rect.left(), rect.top(), rect.right(), rect.bottom());
    }

    // Passes the collected region on to the widget now.
    void FlushDirty();

private:
    void StartDirty(int left, int top, int right, int bottom);
    void TakePixels();

    QWidget* m_widget;
    QImage m_image;
    Pixels m_pixels;
    // The region painted since the last flush; only while a flush is posted.
    bool m_flushPosted = false;
    int m_dirtyLeft = 0;
    int m_dirtyTop = 0;
    int m_dirtyRight = 0;
    int m_dirtyBottom = 0;
};
