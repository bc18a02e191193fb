// The view's client area as the user looks at it: the picture shown
// magnified on request, and the pixel inspector's tooltip. It watches the
// view's widget and adds, without changing what the commands paint:
// - Ctrl + mouse wheel zooms about the cursor, Ctrl+= (or Ctrl++) and
//   Ctrl+- about the centre, Ctrl+0 back to one screen pixel per picture
//   pixel;
// - a zoomed picture moves with the mouse wheel (Shift: sideways) or by
//   dragging with the left button;
// - resting the cursor shows the facts of the client pixel under it.
// At 1x the widget paints itself as it always does.
#pragma once

#include "view/PictureZoom.h"
#include "view/PixelToolTip.h"

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <span>

class CView;
class PixelFacts;
class QHelpEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;

class MagnifiedClient : public QObject {
public:
    // What a zoom key does.
    enum class ZoomKeyAction { In, Out, Reset };
    struct ZoomKey {
        QKeySequence keys;
        ZoomKeyAction action;
    };
    // The keys; none is in the frame's accelerator table.
    static std::span<const ZoomKey> ZoomKeys();

    // Watches the view's widget; the view and the inspector must outlive
    // this object.
    MagnifiedClient(CView& view, PixelFacts& inspector);
    ~MagnifiedClient() override;

    const PictureZoom& Zoom() const { return m_zoom; }
    const PixelToolTip& ToolTip() const { return m_toolTip; }

    // The client pixel shown at a position of the widget.
    QPoint ClientPixelAt(const QPoint& widgetPosition) const;

    // Zooms as the keys and the wheel do.
    void ZoomAbout(int factor, const QPoint& widgetPosition);
    void ZoomAboutCentre(int factor);

    // The commands painted a new picture: the facts shown may be out of
    // date.
    void PictureChanged();

    // A last line for every tooltip, after the pixel's facts; empty for
    // none.
    void SetToolTipLastLine(const QString& line) { m_toolTipLastLine = line; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One handler per event the client area takes; each returns whether
    // the event goes no further.
    bool PaintZoomed(QPaintEvent& event);
    bool Resized(QResizeEvent& event);
    bool Wheel(QWheelEvent& event);
    bool MousePressed(QMouseEvent& event);
    bool MouseMoved(QMouseEvent& event);
    bool MouseReleased(QMouseEvent& event);
    bool ToolTipAsked(QHelpEvent& event);
    void ShowFacts(const QPoint& widgetPosition, const QPoint& globalPosition);
    void ApplyZoomKey(ZoomKeyAction action);
    // The zoom's sizes from the widget and its picture.
    void TakeSizes(int widgetWidth, int widgetHeight);
    void ZoomChanged();

    CView& m_view;
    PixelFacts& m_inspector;
    QPointer<QWidget> m_widget;
    PictureZoom m_zoom;
    PixelToolTip m_toolTip;
    // The client pixel whose facts the tooltip shows.
    QPoint m_toolTipPixel;
    QString m_toolTipLastLine;
    // Wheel turns not yet worth a whole zoom step (120 a notch).
    int m_zoomWheelRest = 0;
    // Where the left button last was while dragging the picture.
    std::optional<QPoint> m_dragFrom;
};
