// The client area of a window as an image that only drawing contexts paint.
// The window shows the image as it is; nothing repaints it from elsewhere.
// Painted regions are collected and shown in one repaint once the event
// loop runs again, so plotting many single pixels costs no repaint each.
#pragma once

#include <QImage>
#include <QRect>

class QWidget;

class Surface {
public:
    // The background every erase fills the surface with.
    static constexpr QRgb kBackground = 0xFFFFFFFFu;

    explicit Surface(QWidget* widget);

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    // A new, erased image of this size; what was painted is lost.
    void Resize(int width, int height);
    void Erase();

    // Notes a region that a drawing context painted.
    void AddDirty(const QRect& rect);
    // Passes the collected region on to the widget now.
    void FlushDirty();

private:
    QWidget* m_widget;
    QImage m_image;
    QRect m_dirty;
    bool m_flushPosted = false;
};
