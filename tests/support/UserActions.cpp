/*
 * Turns a user's actions into Qt events sent straight to the widgets, and reads back what the
 * controls show. Controls are looked up by id through the dialog on each call, and the typing
 * functions build on one another down to single characters.
 */
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

void TypeText(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        // ASCII goes through QTest's key table; "č", for one, takes the branch below, as a press
        // and a release.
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

void TypeOver(QLineEdit& edit, const QString& text)
{
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    // Deletes the selection outright, so that an empty text leaves the edit empty.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    TypeText(edit, text);
}

void TypeInto(const CDialog& dialog, unsigned id, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    // The cast gives null both for a missing control and for one that is not a line edit.
    if (edit == nullptr) {
        ADD_FAILURE() << "no edit " << id;
        return;
    }
    TypeOver(*edit, text);
}

void Click(const CDialog& dialog, unsigned id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

unsigned FocusedId(const CDialog& dialog, const QWidget& window, std::initializer_list<unsigned> ids)
{
    for (unsigned id : ids)
        if (dialog.GetDlgItem(id) == window.focusWidget())
            return id;
    return 0;
}

QString TextOf(const CDialog& dialog, unsigned id)
{
    const QWidget* widget = dialog.GetDlgItem(id);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    // Labels and buttons show their text through Qt's "text" property; a control without it gives
    // an empty string.
    return widget != nullptr ? widget->property("text").toString() : QString();
}

QString SelectedTextOf(const CDialog& dialog, unsigned id)
{
    const auto* edit = qobject_cast<const QLineEdit*>(dialog.GetDlgItem(id));
    return edit != nullptr ? edit->selectedText() : QString();
}
