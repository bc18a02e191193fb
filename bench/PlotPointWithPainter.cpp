#include "bench/PlotPointWithPainter.h"

#include "core/stages/PenRamp.h"
#include "core/stages/Scene.h"
#include "framework/DumpContext.h"
#include "framework/Surface.h"
#include "view/TintraxView.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <limits>

void PlotPointWithPainter(CTintraxView& view, std::int32_t x, std::int32_t y, double intensity)
{
    const std::int32_t penNumber = PenNumber(intensity);
    const CPen& pen = view.Pen(static_cast<int>(PenIndex(penNumber)));
    const QColor colour = pen.IsEmpty() ? QColor(Qt::black) : QColor::fromRgb(pen.SurfacePixel());

    Surface* surface = view.ClientSurface();
    if (surface != nullptr && !surface->Image().isNull()) {
        QImage& image = surface->Image();
        QPainter painter(&image);
        painter.setPen(QPen(colour, 1));
        // The pixel one column right of and one row below the point lies
        // beyond the range of int only for the last column or row an int
        // holds, far off the surface.
        constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
        if (x < kLast && y < kLast) {
            painter.drawPoint(x + 1, y + 1);
            surface->AddDirty(QRect(x + 1, y + 1, 1, 1) & image.rect());
        }
    }
    CDumpContext& dump = AfxDump();
    if (dump.IsEnabled())
        dump << "Pen = " << penNumber << "\n";
}
