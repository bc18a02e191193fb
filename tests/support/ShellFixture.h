// The application as the shell's tests start it: the real CTintraxApp (see
// RunningApplication.h), a driver for its modal dialogs, and the file
// dialogs a user answers.
#pragma once

#include "tests/support/ModalDriver.h"
#include "tests/support/RunningApplication.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class ShellTest : public testing::Test, public RunningApplication {
protected:
    // The next file dialog: takes what it shows, then types `path` into
    // its name box and presses Enter; with an empty path, cancels it.
    struct FileDialogSeen {
        QString title;
        QStringList filters;
        QString proposedName;
    };
    void AnswerNextFileDialog(const QString& path, FileDialogSeen* seen = nullptr);

    ModalDriver m_driver;
};
