// What a user does in a dialog, done through the same key and mouse events.
#pragma once

#include "Dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

// Types the text into the widget with focus. QTest's key table knows only
// ASCII; other characters arrive as an input method sends them, as a key
// event that carries only text.
inline void TypeText(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(&widget, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

// Clicks into the edit, selects everything and types over it.
inline void TypeInto(const CDialog& dialog, unsigned id, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    if (edit == nullptr) {
        ADD_FAILURE() << "no edit " << id;
        return;
    }
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(*edit, text);
}

inline void Click(const CDialog& dialog, unsigned id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// Which of these controls has the dialog's focus; 0 when none of them.
inline unsigned FocusedId(const CDialog& dialog, const QWidget& window, std::initializer_list<unsigned> ids)
{
    for (unsigned id : ids)
        if (dialog.GetDlgItem(id) == window.focusWidget())
            return id;
    return 0;
}

// The text of an edit, or of any control that shows one.
inline QString TextOf(const CDialog& dialog, unsigned id)
{
    const QWidget* widget = dialog.GetDlgItem(id);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return widget != nullptr ? widget->property("text").toString() : QString();
}

inline QString SelectedTextOf(const CDialog& dialog, unsigned id)
{
    const auto* edit = qobject_cast<const QLineEdit*>(dialog.GetDlgItem(id));
    return edit != nullptr ? edit->selectedText() : QString();
}
