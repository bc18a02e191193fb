#include "framework/DC.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Lines span at most 2^33 pixels, so the rounding term of a pixel far
// along a clipped line needs a little more than 64 bits.
__extension__ typedef __int128 WideInt;

}  // namespace

// Steps along the longer axis one pixel at a time from the start, and
// rounds the other axis to the nearest pixel of the ideal line. Pixel k of
// n = max(|dx|, |dy|) lies k steps along the long axis and
// floor((2 k short + long) / (2 long)) steps along the short one; pixel n,
// the end point, is not painted. Only the steps that land on the surface's
// long-axis extent are walked, so a line far off the surface costs nothing.
void CDC::PaintLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t longSpan = alongX ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t shortSpan = alongX ? std::llabs(dy) : std::llabs(dx);
    if (longSpan == 0)
        return;
    const std::int64_t longStart = alongX ? x0 : y0;
    const std::int64_t shortStart = alongX ? y0 : x0;
    const std::int64_t longStep = (alongX ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t shortStep = (alongX ? dy : dx) > 0 ? 1 : -1;
    const std::int64_t longExtent = alongX ? m_width : m_height;
    const std::int64_t shortExtent = alongX ? m_height : m_width;

    // The steps k whose long-axis position lies on the surface.
    std::int64_t first = 0;
    std::int64_t last = longSpan;  // one past
    if (longStep > 0) {
        first = std::max(first, -longStart);
        last = std::min(last, longExtent - longStart);
    } else {
        first = std::max(first, longStart - longExtent + 1);
        last = std::min(last, longStart + 1);
    }
    if (first >= last)
        return;

    const std::int64_t twiceLong = 2 * longSpan;
    const std::int64_t twiceShort = 2 * shortSpan;
    std::int64_t shortOffset = 0;
    std::int64_t remainder = longSpan;
    if (first > 0) {
        const WideInt numerator = WideInt{2} * first * shortSpan + longSpan;
        shortOffset = static_cast<std::int64_t>(numerator / twiceLong);
        remainder = static_cast<std::int64_t>(numerator % twiceLong);
    }

    int left = static_cast<int>(m_width);
    int top = static_cast<int>(m_height);
    int right = -1;
    int bottom = -1;
    for (std::int64_t k = first; k < last; ++k) {
        const std::int64_t along = longStart + k * longStep;
        const std::int64_t across = shortStart + shortOffset * shortStep;
        if (across >= 0 && across < shortExtent) {
            const auto px = static_cast<int>(alongX ? along : across);
            const auto py = static_cast<int>(alongX ? across : along);
            m_bits[py * m_pixelsPerLine + px] = m_penPixel;
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
        remainder += twiceShort;
        if (remainder >= twiceLong) {
            remainder -= twiceLong;
            ++shortOffset;
        }
    }
    if (right >= 0)
        NotePainted(left, top, right, bottom);
}

void CDC::TextOut(int x, int y, const QString& text)
{
    if (m_bits == nullptr || text.isEmpty())
        return;
    // The default font without smoothing, as a system font paints: every
    // pixel of the text is black or white.
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    // Text wholly off the surface is not painted; this also keeps the
    // painter's coordinates far from the ends of int.
    if (x >= m_width || y >= m_height || std::int64_t{x} + width <= 0 || std::int64_t{y} + height <= 0)
        return;
    const QRect box(x, y, width, height);
    {
        QPainter painter(&m_surface->BeginPainting());
        painter.setFont(font);
        painter.fillRect(box, QColor::fromRgb(Surface::kBackground));
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
    }
    // The surface takes the text's box itself; the pixels may have moved.
    m_surface->EndPainting(box);
    TakePixels();
}
