#include "Surface.h"

#include <QMetaObject>
#include <QWidget>

Surface::Surface(QWidget* widget)
    : m_widget(widget)
{
}

void Surface::Resize(int width, int height)
{
    m_image = QImage(width, height, QImage::Format_RGB32);
    Erase();
}

void Surface::Erase()
{
    m_image.fill(kBackground);
    AddDirty(m_image.rect());
}

void Surface::AddDirty(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    m_dirty |= rect;
    if (m_flushPosted || m_widget == nullptr)
        return;
    m_flushPosted = true;
    // The widget is the context of the call, so a widget destroyed before
    // the loop runs again takes the call with it.
    QMetaObject::invokeMethod(m_widget, [this] { FlushDirty(); }, Qt::QueuedConnection);
}

void Surface::FlushDirty()
{
    m_flushPosted = false;
    if (m_dirty.isEmpty() || m_widget == nullptr)
        return;
    m_widget->update(m_dirty);
    m_dirty = QRect();
}
