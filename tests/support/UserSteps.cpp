/*
 * Builds steps that a ModalDriver runs once a dialog is open, working on the bare QDialog and
 * finding its edits by position or object name. A wrong dialog is reported as a test failure and
 * closed, or its entries skipped, so that the modal loop can end.
 */
#include "tests/support/UserSteps.h"

#include "res/resource.h"
#include "tests/support/UserActions.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The input dialog creates its controls in template order, and its fifteen
// edits come there in the order of their ids.
constexpr qsizetype kInputEdits = 15;

}  // namespace

QLineEdit* InputEdit(QDialog& dialog, unsigned id)
{
    // The edits come in creation order, so IDC_X1 + 2 is edits[2]; any other number of edits means
    // another dialog.
    const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
    const qsizetype index = static_cast<qsizetype>(id) - IDC_X1;
    return edits.size() == kInputEdits && index >= 0 && index < edits.size() ? edits[index] : nullptr;
}

QLineEdit* FileNameEdit(QDialog& dialog)
{
    return qobject_cast<QFileDialog*>(&dialog) != nullptr
        ? dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        : nullptr;
}

ModalDriver::Steps EnterAndConfirm(Entries entries, bool& confirmed)
{
    // Stays false if the steps are never run. The steps keep a reference, so the caller's variable
    // must outlive them.
    confirmed = false;
    return [entries = std::move(entries), &confirmed](QDialog& dialog) {
        for (const auto& [id, text] : entries) {
            QLineEdit* edit = InputEdit(dialog, id);
            if (edit == nullptr) {
                ADD_FAILURE() << "the input dialog has no edit " << id;
                continue;
            }
            TypeOver(*edit, text);
        }
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        // A dialog that is still visible has refused an entry; Escape then closes it so that the
        // test can go on.
        confirmed = !dialog.isVisible();
        if (!confirmed)
            QTest::keyClick(&dialog, Qt::Key_Escape);
    };
}

ModalDriver::Steps ChooseFile(QString path)
{
    return [path = std::move(path)](QDialog& dialog) {
        QLineEdit* name = FileNameEdit(dialog);
        if (name == nullptr) {
            ADD_FAILURE() << "a dialog other than a file dialog opened: " << dialog.windowTitle().toStdString();
            dialog.reject();
            return;
        }
        TypeOver(*name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}
