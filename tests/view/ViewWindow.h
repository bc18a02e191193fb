// A frame with the program's view on a plain document, made afresh for each
// test, with a clean scene and the input dialog's built-in values stored as
// the input command stores them.
#pragma once

#include "FrameWnd.h"
#include "Scene.h"
#include "SingleDocTemplate.h"
#include "TintraxView.h"

#include <QImage>

#include <memory>

class ViewWindow {
public:
    ViewWindow();
    ~ViewWindow();

    // Sends a command through the frame's routing, as the menu does.
    bool Send(unsigned command) { return m_frame->OnCommand(command); }

    const QImage& Picture() const;
    CFrameWnd& Frame() { return *m_frame; }
    CTintraxView& View() { return *m_view; }

private:
    std::unique_ptr<CSingleDocTemplate> m_template;
    CFrameWnd* m_frame = nullptr;
    CTintraxView* m_view = nullptr;
};

// The built-in triangle, light and colour in the record and the scene.
void StoreBuiltInInput();
