// The program's own window for the benchmarks that go through the view: the
// frame, document and view of the application's template, shown on Qt's
// offscreen platform as the render mode shows them.
#pragma once

#include "bench/BenchScene.h"

#include <string>

class CFrameWnd;
class CTintraxApp;
class CTintraxView;

class BenchWindow {
public:
    // Opens the window; Current() answers it from then on, unless the
    // window could not be made.
    explicit BenchWindow(CTintraxApp& app);
    ~BenchWindow();

    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    // The window that is open, or null.
    static BenchWindow* Current();

    // Gives the client area the scene's size and stores the scene as the
    // input command does, with the input dialog's colour (100 % of each).
    // False, with a reason in Failure(), when the window could not be made
    // that size.
    bool ShowScene(const BenchScene& scene);

    CFrameWnd& Frame() { return *m_frame; }
    CTintraxView& View() { return *m_view; }

    // What the last command reported (a refused scene, a file that could not
    // be written); empty while nothing went wrong. Reading it clears it.
    std::string TakeFailure();

private:
    bool SetClientSize(int width, int height);

    CFrameWnd* m_frame = nullptr;
    CTintraxView* m_view = nullptr;
    std::string m_failure;
};
