#include "dist/LargeIcon.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>

namespace {

// The picture of icon 128 on its 32-pixel grid: the apex, the left and the
// right corner, each with its intensity (those of the built-in triangle
// and light, rounded), and the light below the left corner.
constexpr std::array<QPointF, 3> kCorners{QPointF(16.0, 3.0), QPointF(1.5, 27.5), QPointF(30.5, 27.5)};
constexpr std::array<double, 3> kIntensities{0.30, 0.94, 0.23};
constexpr QPointF kLight(2.0, 30.0);
constexpr double kLightRadius = 1.4;
constexpr double kGrid = 32.0;

// The intensity at `point`, interpolated between the corners as the
// program interpolates between the vertices; outside the triangle it runs
// on, so the smoothed edge keeps the colour of the inside.
double IntensityAt(const QPointF& point, const std::array<QPointF, 3>& corners)
{
    const QPointF& a = corners[0];
    const QPointF& b = corners[1];
    const QPointF& c = corners[2];
    const double det = (b.y() - c.y()) * (a.x() - c.x()) + (c.x() - b.x()) * (a.y() - c.y());
    const double wa = ((b.y() - c.y()) * (point.x() - c.x()) + (c.x() - b.x()) * (point.y() - c.y())) / det;
    const double wb = ((c.y() - a.y()) * (point.x() - c.x()) + (a.x() - c.x()) * (point.y() - c.y())) / det;
    const double wc = 1.0 - wa - wb;
    return std::clamp(wa * kIntensities[0] + wb * kIntensities[1] + wc * kIntensities[2], 0.0, 1.0);
}

QImage Shading(int size, const std::array<QPointF, 3>& corners)
{
    QImage shading(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int grey = static_cast<int>(255.0 * IntensityAt(QPointF(x + 0.5, y + 0.5), corners) + 0.5);
            shading.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return shading;
}

}  // namespace

QImage DrawLargeIcon(int size)
{
    const double unit = size / kGrid;
    std::array<QPointF, 3> corners{};
    std::transform(kCorners.begin(), kCorners.end(), corners.begin(), [unit](QPointF p) { return p * unit; });

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, unit / 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QBrush(Shading(size, corners)));
    painter.drawPolygon(QPolygonF({corners[0], corners[1], corners[2]}));
    painter.setPen(QPen(QColor(0x80, 0x80, 0x00), unit / 4.0));
    painter.setBrush(QColor(0xFF, 0xFF, 0x00));
    painter.drawEllipse(kLight * unit, kLightRadius * unit, kLightRadius * unit);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}
