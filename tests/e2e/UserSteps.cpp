#include "UserSteps.h"

#include "resource.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The input dialog creates its controls in template order, and its fifteen
// edits come there in the order of their ids.
constexpr qsizetype kInputEdits = 15;

QLineEdit* EditOf(QDialog& dialog, unsigned id)
{
    const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
    const qsizetype index = static_cast<qsizetype>(id) - IDC_X1;
    return edits.size() == kInputEdits && index >= 0 && index < edits.size() ? edits[index] : nullptr;
}

// QTest's key table knows only ASCII; other characters arrive as an input
// method sends them, as key events that carry only their text.
void TypeText(QLineEdit& edit, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(&edit, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &release);
    }
}

// Clicks into the field, selects what it shows and types over it.
void TypeOver(QLineEdit& edit, const QString& text)
{
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    TypeText(edit, text);
}

}  // namespace

ModalUser::Steps EnterAndConfirm(Entries entries, bool& confirmed)
{
    confirmed = false;
    return [entries = std::move(entries), &confirmed](QDialog& dialog) {
        for (const auto& [id, text] : entries) {
            QLineEdit* edit = EditOf(dialog, id);
            if (edit == nullptr) {
                ADD_FAILURE() << "the input dialog has no edit " << id;
                continue;
            }
            TypeOver(*edit, text);
        }
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        confirmed = !dialog.isVisible();
        if (!confirmed)
            QTest::keyClick(&dialog, Qt::Key_Escape);
    };
}

ModalUser::Steps ChooseFile(QString path)
{
    return [path = std::move(path)](QDialog& dialog) {
        auto* name = qobject_cast<QFileDialog*>(&dialog) != nullptr
            ? dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            : nullptr;
        if (name == nullptr) {
            ADD_FAILURE() << "a dialog other than a file dialog opened: " << dialog.windowTitle().toStdString();
            dialog.reject();
            return;
        }
        TypeOver(*name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}
