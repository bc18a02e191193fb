// The application as the tests start it: the real CTintraxApp, its
// settings kept in the test's own directory, a driver for its modal
// dialogs, and the keys and commands a user gives.
#pragma once

#include "ModalDriver.h"
#include "Tintrax.h"

#include <QImage>
#include <QKeySequence>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class CFrameWnd;
class CDocument;
class QFileDialog;

// The scene of the input dialog's built-in values, as "Vnos podatkov"
// with OK leaves it.
void StoreBuiltInScene();

class ShellTest : public testing::Test {
protected:
    // The settings go into the test's directory before anything reads
    // them; the user's own are never touched.
    ShellTest();

    // Runs InitInstance with these arguments after the program's name.
    bool Start(const QStringList& arguments = {});
    // Closes the main window and runs the event loop out, as the program
    // ends: returns the exit status, with the settings written.
    int CloseAndExit();

    CTintraxApp& App() { return *m_app; }
    CFrameWnd& Frame() const;
    CDocument& Document() const;
    // The view's client area as it is now.
    const QImage& Picture() const;
    QString Caption() const;

    // Presses the keys in the main window, which is made active first, as
    // a shortcut needs.
    void PressKeys(const QKeySequence& keys);

    // The next file dialog: takes what it shows, then types `path` into
    // its name box and presses Enter; with an empty path, cancels it.
    struct FileDialogSeen {
        QString title;
        QStringList filters;
        QString proposedName;
    };
    void AnswerNextFileDialog(const QString& path, FileDialogSeen* seen = nullptr);

    // The settings as the program's next start would read them.
    std::unique_ptr<QSettings> SavedSettings() const;
    std::filesystem::path SettingsFile() const;

    ModalDriver m_driver;

private:
    std::unique_ptr<CTintraxApp> m_app;
};
