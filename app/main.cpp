// The program's entry. With --render it shades the scene without a window;
// otherwise the application object starts the window.
#include "RenderMode.h"
#include "RenderOptions.h"
#include "Tintrax.h"

// The one application object, with static storage duration as the
// framework expects; it exists before main runs.
CTintraxApp theApp;

int main(int argc, char** argv)
{
    if (IsRenderCommandLine(argc, argv))
        return RunRenderMode(theApp, argc, argv);
    return AfxWinMain(argc, argv);
}
