#include "view/MagnifiedClient.h"

#include "framework/Surface.h"
#include "framework/View.h"
#include "view/PixelFacts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QShortcut>
#include <QStringList>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// One notch of a mouse wheel, in Qt's eighths of a degree.
constexpr int kWheelNotch = 120;
// How far one notch moves a zoomed picture, in screen pixels.
constexpr int kScrollPerNotch = 48;
// The grid between magnified pixels: a faint line that shows on white and
// on black alike.
const QColor kGridColour(128, 128, 128, 96);

QString FactsText(PixelFacts& inspector, const QPoint& pixel)
{
    QStringList lines;
    for (const std::string& fact : inspector.Facts(pixel.x(), pixel.y()))
        lines << QString::fromStdString(fact);
    return lines.join(QLatin1Char('\n'));
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::span<const MagnifiedClient::ZoomKey> MagnifiedClient::ZoomKeys()
{
    // Ctrl++ is Ctrl+= with Shift on most keyboards, and the key printed
    // with a plus on the others.
    static const std::array keys{
        ZoomKey{QKeySequence(Qt::CTRL | Qt::Key_Equal), ZoomKeyAction::In},
        ZoomKey{QKeySequence(Qt::CTRL | Qt::Key_Plus), ZoomKeyAction::In},
        ZoomKey{QKeySequence(Qt::CTRL | Qt::Key_Minus), ZoomKeyAction::Out},
        ZoomKey{QKeySequence(Qt::CTRL | Qt::Key_0), ZoomKeyAction::Reset},
    };
    return keys;
}

MagnifiedClient::MagnifiedClient(CView& view, PixelFacts& inspector)
    : m_view(view)
    , m_inspector(inspector)
    , m_widget(view.GetSafeHwnd())
{
    if (m_widget == nullptr)
        return;
    m_widget->installEventFilter(this);
    // Moves without a button keep an open tooltip up to date.
    m_widget->setMouseTracking(true);
    TakeSizes(m_widget->width(), m_widget->height());
    for (const ZoomKey& key : ZoomKeys()) {
        // The widget owns the shortcut, as the frame owns its accelerators;
        // the connection ends with this object.
        auto* shortcut = new QShortcut(key.keys, m_widget);
        const ZoomKeyAction action = key.action;
        connect(shortcut, &QShortcut::activated, this, [this, action] { ApplyZoomKey(action); });
    }
}

MagnifiedClient::~MagnifiedClient()
{
    if (m_widget != nullptr)
        m_widget->removeEventFilter(this);
}

QPoint MagnifiedClient::ClientPixelAt(const QPoint& widgetPosition) const
{
    return {ClampToInt(m_zoom.ClientX(widgetPosition.x())), ClampToInt(m_zoom.ClientY(widgetPosition.y()))};
}

void MagnifiedClient::ZoomAbout(int factor, const QPoint& widgetPosition)
{
    m_zoom.ZoomAbout(factor, widgetPosition.x(), widgetPosition.y());
    ZoomChanged();
}

void MagnifiedClient::ZoomAboutCentre(int factor)
{
    m_zoom.ZoomAboutCentre(factor);
    ZoomChanged();
}

void MagnifiedClient::PictureChanged()
{
    m_toolTip.Hide();
}

bool MagnifiedClient::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        return PaintZoomed(static_cast<QPaintEvent&>(*event));
    case QEvent::Resize:
        return Resized(static_cast<QResizeEvent&>(*event));
    case QEvent::Wheel:
        return Wheel(static_cast<QWheelEvent&>(*event));
    case QEvent::MouseButtonPress:
        return MousePressed(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return MouseMoved(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return MouseReleased(static_cast<QMouseEvent&>(*event));
    case QEvent::ToolTip:
        return ToolTipAsked(static_cast<QHelpEvent&>(*event));
    case QEvent::Leave:
    case QEvent::Hide:
        m_toolTip.Hide();
        return false;
    default:
        return false;
    }
}

bool MagnifiedClient::Resized(QResizeEvent& event)
{
    // The view makes a surface of the new size right after this.
    TakeSizes(event.size().width(), event.size().height());
    return false;
}

bool MagnifiedClient::MousePressed(QMouseEvent& event)
{
    m_toolTip.Hide();
    if (event.button() != Qt::LeftButton || m_zoom.Factor() == 1)
        return false;
    m_dragFrom = event.position().toPoint();
    m_widget->setCursor(Qt::ClosedHandCursor);
    return true;
}

bool MagnifiedClient::MouseMoved(QMouseEvent& event)
{
    const QPoint position = event.position().toPoint();
    if (m_dragFrom.has_value()) {
        const QPoint moved = *m_dragFrom - position;
        m_dragFrom = position;
        m_zoom.ScrollBy(moved.x(), moved.y());
        m_widget->update();
        return true;
    }
    if (m_toolTip.IsVisible() && ClientPixelAt(position) != m_toolTipPixel)
        ShowFacts(position, event.globalPosition().toPoint());
    // Qt asks for a tooltip from the last widget a move reached, so the
    // move goes no further than this one.
    return true;
}

bool MagnifiedClient::MouseReleased(QMouseEvent& event)
{
    if (!m_dragFrom.has_value() || event.button() != Qt::LeftButton)
        return false;
    m_dragFrom.reset();
    m_widget->unsetCursor();
    return true;
}

bool MagnifiedClient::ToolTipAsked(QHelpEvent& event)
{
    ShowFacts(event.pos(), event.globalPos());
    return true;
}

bool MagnifiedClient::PaintZoomed(QPaintEvent& event)
{
    const Surface* surface = m_view.ClientSurface();
    if (m_zoom.Factor() == 1 || surface == nullptr)
        return false;
    const int factor = m_zoom.Factor();
    const QImage& image = surface->Image();
    const QRect area = event.rect();
    // The surface tells the widget which client pixels changed, which at a
    // zoom lie elsewhere on the screen: any partial repaint brings a whole
    // one after it.
    if (area != m_widget->rect())
        m_widget->update();

    QPainter painter(m_widget);
    const QRect clientArea(QPoint(ClampToInt(m_zoom.ClientX(area.left())), ClampToInt(m_zoom.ClientY(area.top()))),
        QPoint(ClampToInt(m_zoom.ClientX(area.right())), ClampToInt(m_zoom.ClientY(area.bottom()))));
    const QRect source = clientArea & image.rect();
    QRegion uncovered(area);
    if (!source.isEmpty()) {
        // Whole factors and block-aligned rectangles: every screen pixel
        // takes its picture pixel, none is blended.
        const QRect target(ClampToInt(m_zoom.ScreenX(source.left())), ClampToInt(m_zoom.ScreenY(source.top())),
            source.width() * factor, source.height() * factor);
        painter.drawImage(target, image, source);
        uncovered -= target;
        if (factor >= PictureZoom::kGridFactor) {
            for (int x = source.left(); x <= source.right() + 1; ++x)
                painter.fillRect(ClampToInt(m_zoom.ScreenX(x)), target.top(), 1, target.height(), kGridColour);
            for (int y = source.top(); y <= source.bottom() + 1; ++y)
                painter.fillRect(target.left(), ClampToInt(m_zoom.ScreenY(y)), target.width(), 1, kGridColour);
        }
    }
    for (const QRect& rest : uncovered)
        painter.fillRect(rest, QColor::fromRgb(Surface::kBackground));
    return true;
}

bool MagnifiedClient::Wheel(QWheelEvent& event)
{
    m_toolTip.Hide();
    if ((event.modifiers() & Qt::ControlModifier) != 0) {
        m_zoomWheelRest += event.angleDelta().y();
        const int steps = m_zoomWheelRest / kWheelNotch;
        m_zoomWheelRest -= steps * kWheelNotch;
        if (steps != 0)
            ZoomAbout(PictureZoom::SteppedFactor(m_zoom.Factor(), steps), event.position().toPoint());
        return true;
    }
    if (m_zoom.Factor() == 1)
        return false;
    QPoint moved = event.pixelDelta();
    if (moved.isNull())
        moved = event.angleDelta() * kScrollPerNotch / kWheelNotch;
    // Shift turns a plain wheel sideways.
    if ((event.modifiers() & Qt::ShiftModifier) != 0 && moved.x() == 0)
        moved = QPoint(moved.y(), 0);
    m_zoom.ScrollBy(-moved.x(), -moved.y());
    m_widget->update();
    return true;
}

void MagnifiedClient::ShowFacts(const QPoint& widgetPosition, const QPoint& globalPosition)
{
    m_toolTipPixel = ClientPixelAt(widgetPosition);
    QString text = FactsText(m_inspector, m_toolTipPixel);
    if (!m_toolTipLastLine.isEmpty())
        text += QLatin1Char('\n') + m_toolTipLastLine;
    m_toolTip.ShowAt(globalPosition, text);
}

void MagnifiedClient::ApplyZoomKey(ZoomKeyAction action)
{
    switch (action) {
    case ZoomKeyAction::In:
        ZoomAboutCentre(PictureZoom::SteppedFactor(m_zoom.Factor(), 1));
        break;
    case ZoomKeyAction::Out:
        ZoomAboutCentre(PictureZoom::SteppedFactor(m_zoom.Factor(), -1));
        break;
    case ZoomKeyAction::Reset:
        ZoomAboutCentre(1);
        break;
    }
}

void MagnifiedClient::TakeSizes(int widgetWidth, int widgetHeight)
{
    // The surface always takes the widget's size, so the picture and the
    // viewport are the same size.
    m_zoom.SetSizes(widgetWidth, widgetHeight, widgetWidth, widgetHeight);
}

void MagnifiedClient::ZoomChanged()
{
    m_toolTip.Hide();
    m_dragFrom.reset();
    if (m_widget == nullptr)
        return;
    m_widget->unsetCursor();
    m_widget->update();
}
