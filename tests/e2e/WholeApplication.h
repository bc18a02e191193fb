// The program as its user has it, inside the test: the application object
// started as at start-up, with its one frame, document and view, driven
// through the same command routing as the menu. The scene tables are
// cleared before and after, since they are the program's globals.
#pragma once

#include "FrameWnd.h"
#include "ModalUser.h"
#include "UserSteps.h"
#include "Tintrax.h"
#include "TintraxView.h"

#include <QImage>
#include <QString>

#include <vector>

// How one "Vnos podatkov" went: whether the dialog closed on Enter, and
// the message boxes it showed.
struct InputOutcome {
    bool confirmed = false;
    std::vector<ShownMessage> messages;
};

class WholeApplication {
public:
    // Starts the application, or throws when it does not come up (which
    // fails the test). The framework's per-user settings go into the test's
    // directory.
    WholeApplication();
    ~WholeApplication();

    WholeApplication(const WholeApplication&) = delete;
    WholeApplication& operator=(const WholeApplication&) = delete;

    // Sends a command as the menu or an accelerator does; false when
    // nobody answers it.
    bool Send(unsigned command);

    // "Vnos podatkov" with the user typing these entries and pressing
    // Enter, and giving up with Escape when an entry is refused.
    InputOutcome EnterValues(const Entries& entries);

    // Sends a command that asks for a file, and chooses `path` in its file
    // dialog. Returns the message boxes shown meanwhile.
    std::vector<ShownMessage> SendChoosingFile(unsigned command, const QString& path);

    // Gives the view a client area of this size, as a user's resize does.
    void Resize(int width, int height);

    CFrameWnd& Frame() const;
    CTintraxView& View() const;
    const QImage& Picture() const;
    QString Caption() const;

private:
    CTintraxApp m_app;
};
