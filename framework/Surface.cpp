#include "framework/Surface.h"

#include <QMetaObject>
#include <QWidget>

#include <cstdlib>

#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// A client area of full-HD size is 8 MiB of pixels: some 2,000 ordinary
// pages, each faulted in by the first erase, against four huge pages. So a
// large surface gets memory of its own, aligned to and advised for huge
// pages; a small one, or one the system will not align, is Qt's own.
QImage NewSurfaceImage(int width, int height)
{
    const auto bytesPerLine = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || bytes < kHugePageSize)
        return QImage(width, height, QImage::Format_RGB32);
    const std::size_t rounded = (bytes + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    void* pixels = std::aligned_alloc(kHugePageSize, rounded);
    if (pixels == nullptr)
        return QImage(width, height, QImage::Format_RGB32);
#ifdef MADV_HUGEPAGE
    madvise(pixels, rounded, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(bytesPerLine),
        QImage::Format_RGB32, [](void* block) { std::free(block); }, pixels);
}

}  // namespace

Surface::Surface(QWidget* widget)
    : m_widget(widget)
{
}

void Surface::Resize(int width, int height)
{
    m_image = NewSurfaceImage(width, height);
    TakePixels();
    Erase();
}

void Surface::Fill(QRgb colour)
{
    m_image.fill(colour);
    TakePixels();
    if (!m_image.isNull())
        AddDirty(0, 0, m_image.width() - 1, m_image.height() - 1);
}

void Surface::EndPainting(const QRect& painted)
{
    // A painter may have given the image pixels of its own.
    TakePixels();
    const QRect shown = painted & m_image.rect();
    if (!shown.isEmpty())
        AddDirty(shown.left(), shown.top(), shown.right(), shown.bottom());
}

void Surface::TakePixels()
{
    if (m_image.isNull()) {
        m_pixels = {};
        return;
    }
    m_pixels.bits = reinterpret_cast<std::uint32_t*>(m_image.bits());
    m_pixels.pixelsPerLine = m_image.bytesPerLine() / 4;
    m_pixels.width = m_image.width();
    m_pixels.height = m_image.height();
}

void Surface::StartDirty(int left, int top, int right, int bottom)
{
    m_dirtyLeft = left;
    m_dirtyTop = top;
    m_dirtyRight = right;
    m_dirtyBottom = bottom;
    if (m_widget == nullptr)
        return;
    m_flushPosted = true;
    // The widget is the context of the call, so a widget destroyed before
    // the loop runs again takes the call with it.
    QMetaObject::invokeMethod(m_widget, [this] { FlushDirty(); }, Qt::QueuedConnection);
}

void Surface::FlushDirty()
{
    if (!m_flushPosted || m_widget == nullptr)
        return;
    m_flushPosted = false;
    m_widget->update(QRect(QPoint(m_dirtyLeft, m_dirtyTop), QPoint(m_dirtyRight, m_dirtyBottom)));
}
