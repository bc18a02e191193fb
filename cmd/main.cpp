// The program's entry. With --render it shades the scene without a window,
// with --help or --version it says what it is; otherwise the application
// object starts the window as the command line asks.
#include "app/Tintrax.h"
#include "cli/CourseMode.h"
#include "cli/CourseOptions.h"
#include "cli/ProgramInfo.h"
#include "cli/RenderMode.h"
#include "cli/RenderOptions.h"
#include "cli/WindowScene.h"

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
    if (const auto status = TakeWindowScene(theApp, argc, argv))
        return *status;
    return AfxWinMain(argc, argv);
}
