// The program's entry. With --render it shades the scene without a window,
// with --help or --version it says what it is; otherwise the application
// object starts the window as the command line asks.
#include "CourseMode.h"
#include "CourseOptions.h"
#include "DesktopStart.h"
#include "ProgramInfo.h"
#include "RenderMode.h"
#include "RenderOptions.h"
#include "Tintrax.h"
#include "WindowScene.h"

// The one application object, with static storage duration as the
// framework expects; it exists before main runs.
CTintraxApp theApp;

int main(int argc, char** argv)
{
    if (IsRenderCommandLine(argc, argv))
        return RunRenderMode(theApp, argc, argv);
    if (IsCourseCommandLine(argc, argv))
        return RunCourseMode(argc, argv);
    if (const auto status = RunInformationOption(argc, argv))
        return *status;
    TakeDesktopStart(theApp, argc, argv);
    if (const auto status = TakeWindowScene(theApp, argc, argv))
        return *status;
    return AfxWinMain(argc, argv);
}
