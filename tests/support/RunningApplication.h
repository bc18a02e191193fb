// The program's own application object in the test, as a user starts it:
// its settings kept in the test's own directory (the user's are never
// touched), the scene tables cleared before and after, since they are the
// program's globals.
#pragma once

#include "app/Tintrax.h"
#include "tests/support/ProgramWindow.h"

#include <QKeySequence>
#include <QSettings>
#include <QStringList>

#include <filesystem>
#include <memory>

class RunningApplication : public ProgramWindow {
public:
    RunningApplication();
    ~RunningApplication() override;

    RunningApplication(const RunningApplication&) = delete;
    RunningApplication& operator=(const RunningApplication&) = delete;

    // Runs InitInstance with these arguments after the program's name.
    bool Start(const QStringList& arguments = {});
    // Closes the main window and runs the event loop out, as the program
    // ends: returns the exit status, with the settings written.
    int CloseAndExit();

    CTintraxApp& App() { return *m_app; }
    CFrameWnd& Frame() const override;

    // Presses the keys in the main window, which is made active first, as
    // a shortcut needs.
    void PressKeys(const QKeySequence& keys);

    // The settings as the program's next start would read them.
    std::unique_ptr<QSettings> SavedSettings() const;
    std::filesystem::path SettingsFile() const;

private:
    std::unique_ptr<CTintraxApp> m_app;
};
