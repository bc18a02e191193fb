/*
 * Keeps one parentless label, made at the first showing and reused, and sizes it to each new text
 * before placing it.
 */
#include "view/PixelToolTip.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {

// Where the tooltip's corner goes from the cursor: clear of the arrow.
constexpr QPoint kCursorGap{2, 16};

}  // namespace

PixelToolTip::PixelToolTip() = default;

// Defined here, where QLabel is a complete type, since unique_ptr must be able to delete it.
PixelToolTip::~PixelToolTip() = default;

void PixelToolTip::ShowAt(const QPoint& globalCursor, const QString& text)
{
    if (m_label == nullptr) {
        m_label = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
        m_label->setForegroundRole(QPalette::ToolTipText);
        m_label->setBackgroundRole(QPalette::ToolTipBase);
        m_label->setAutoFillBackground(true);
        m_label->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_label->setMargin(3);
        // Stops Qt from reading markup in the text as rich text.
        m_label->setTextFormat(Qt::PlainText);
    }
    m_label->setText(text);
    m_label->setWindowTitle(text);
    // The edge tests below need the new text's size.
    m_label->adjustSize();
    QPoint corner = globalCursor + kCursorGap;
    // Off every screen this is null and the corner stays as is. With room 0 to 1919, cursor x 1900
    // and width 100, 2002 overshoots, so x becomes 1798.
    if (const QScreen* screen = QGuiApplication::screenAt(globalCursor)) {
        const QRect room = screen->availableGeometry();
        // Near the right or bottom edge the tooltip moves to the cursor's
        // other side.
        if (corner.x() + m_label->width() > room.right())
            corner.setX(std::max(room.left(), globalCursor.x() - m_label->width() - kCursorGap.x()));
        if (corner.y() + m_label->height() > room.bottom())
            corner.setY(std::max(room.top(), globalCursor.y() - m_label->height() - kCursorGap.x()));
    }
    m_label->move(corner);
    m_label->show();
}

void PixelToolTip::Hide()
{
    if (m_label != nullptr)
        m_label->hide();
}

bool PixelToolTip::IsVisible() const
{
    return m_label != nullptr && m_label->isVisible();
}

QString PixelToolTip::Text() const
{
    // A hidden label still holds its last text.
    return IsVisible() ? m_label->text() : QString();
}
