/*
 * Hands the driver the steps for a file dialog ahead of time, so the call must come before the
 * command that opens it. The steps run later, hence `seen` must still exist then.
 */
#include "tests/support/ShellFixture.h"

#include "tests/support/UserSteps.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

void ShellTest::AnswerNextFileDialog(const QString& path, FileDialogSeen* seen)
{
    m_driver.WhenDialogOpens([path, seen](QDialog& dialog) {
        QLineEdit* name = FileNameEdit(dialog);
        if (name == nullptr) {
            ADD_FAILURE() << "a dialog other than a file dialog opened: " << dialog.windowTitle().toStdString();
            dialog.reject();
            return;
        }
        auto& files = static_cast<QFileDialog&>(dialog);
        // Taken before any typing, which would replace the proposed name.
        if (seen != nullptr)
            *seen = {files.windowTitle(), files.nameFilters(), name->text()};
        if (path.isEmpty()) {
            QTest::keyClick(&files, Qt::Key_Escape);
            return;
        }
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}
