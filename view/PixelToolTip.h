// The small window that shows the pixel inspector's facts beside the
// cursor, in the colours of the desktop's tooltips. Its window title is its
// text, so that tools outside the program (accessibility, a test driving
// the real window) can read what it shows without reading pixels.
#pragma once

#include <QPoint>
#include <QString>

#include <memory>

class QLabel;
class QWidget;

class PixelToolTip {
public:
    PixelToolTip();
    ~PixelToolTip();

    PixelToolTip(const PixelToolTip&) = delete;
    PixelToolTip& operator=(const PixelToolTip&) = delete;

    // Shows `text` just below and right of the global cursor position, kept
    // on the cursor's screen.
    void ShowAt(const QPoint& globalCursor, const QString& text);
    void Hide();

    bool IsVisible() const;
    // The text shown, or empty when hidden.
    QString Text() const;

private:
    std::unique_ptr<QLabel> m_label;  // made at the first showing
};
