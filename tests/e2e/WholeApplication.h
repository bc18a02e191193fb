// The program as its user has it, inside the test: the application object
// started as at start-up (see RunningApplication.h), with its one frame,
// document and view, driven through the same command routing as the menu.
#pragma once

#include "tests/support/ModalDriver.h"
#include "tests/support/RunningApplication.h"
#include "tests/support/UserSteps.h"

#include <QString>

#include <vector>

// How one "Vnos podatkov" went: whether the dialog closed on Enter, and
// the message boxes it showed.
struct InputOutcome {
    bool confirmed = false;
    std::vector<ShownMessage> messages;
};

class WholeApplication : public RunningApplication {
public:
    // Starts the application, or throws when it does not come up (which
    // fails the test).
    WholeApplication();

    // "Vnos podatkov" with the user typing these entries and pressing
    // Enter, and giving up with Escape when an entry is refused.
    InputOutcome EnterValues(const Entries& entries);

    // Sends a command that asks for a file, and chooses `path` in its file
    // dialog. Returns the message boxes shown meanwhile.
    std::vector<ShownMessage> SendChoosingFile(unsigned command, const QString& path);
};
