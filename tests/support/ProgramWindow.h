// The window fixtures' common part: a frame with the program's view, and
// what a test does with it. ViewWindow makes the frame from a plain
// document, RunningApplication from the program's own start-up.
#pragma once

#include "framework/FrameWnd.h"
#include "view/TintraxView.h"

#include <QImage>
#include <QString>

class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;

    // Sends a command through the frame's routing, as the menu or an
    // accelerator does; false when nobody answers it.
    bool Send(unsigned command) { return Frame().OnCommand(command); }

    // Gives the view a client area of this size, as a user's resize does.
    void Resize(int width, int height);

    virtual CFrameWnd& Frame() const = 0;
    CTintraxView& View() const;
    CDocument& Document() const;
    // The view's client area as it is now.
    const QImage& Picture() const;
    QString Caption() const;
};
