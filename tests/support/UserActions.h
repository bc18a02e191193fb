// What a user does in a dialog, done through the same key and mouse events.
#pragma once

#include "framework/Dialog.h"

#include <QLineEdit>
#include <QString>

#include <initializer_list>

// Types the text into the widget. QTest's key table knows only ASCII;
// other characters arrive as an input method sends them, as key events
// that carry only their text.
void TypeText(QWidget& widget, const QString& text);

// Clicks into the edit, selects everything it shows and types over it.
void TypeOver(QLineEdit& edit, const QString& text);

// TypeOver into the dialog's edit with this id; fails the test when there
// is no such edit.
void TypeInto(const CDialog& dialog, unsigned id, const QString& text);

void Click(const CDialog& dialog, unsigned id);

// Which of these controls has the dialog's focus; 0 when none of them.
unsigned FocusedId(const CDialog& dialog, const QWidget& window, std::initializer_list<unsigned> ids);

// The text of an edit, or of any control that shows one.
QString TextOf(const CDialog& dialog, unsigned id);

QString SelectedTextOf(const CDialog& dialog, unsigned id);
