// The program's entry. It reads which mode the command line asks for and
// hands the run to it: the help or the version, the render mode, the
// course commands, or the window.
#include "app/Tintrax.h"
#include "cli/OptionReader.h"
#include "cli/ProgramInfo.h"
#include "cli/ProgramMessages.h"
#include "cli/ProgramOptions.h"
#include "core/text/Tell.h"
#include "launch/DesktopStart.h"
#include "launch/DisplayCheck.h"
#include "launch/StudyStart.h"
#include "launch/WindowScene.h"
#include "modes/CourseMode.h"
#include "modes/RenderMode.h"

#include <string_view>
#include <vector>

using namespace cli;
using namespace core;
using namespace launch;
using namespace modes;

// The one application object, with static storage duration as the
// framework expects; it exists before main runs.
CTintraxApp theApp;

namespace {

// The window: its own options are checked, its scene file read and the
// display looked for before the framework takes the command line.
int RunWindow(int argc, char** argv, const std::vector<std::string_view>& arguments)
{
    if (AsksForVersion(arguments))
        return ShowVersion();
    if (const auto refusal = WindowOptionRefusal(arguments))
        return RefuseCommandLine(*refusal);
    TakeDesktopStart(theApp, argc, argv);
    if (const auto status = TakeStudyStart(theApp, argc, argv))
        return *status;
    if (const auto status = TakeWindowScene(theApp, argc, argv))
        return *status;
    if (const auto missing = MissingDisplay(arguments)) {
        Tell(*missing);
        return kExitNoDisplay;
    }
    return AfxWinMain(argc, argv);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ProgramMode mode = ModeOfCommandLine(arguments);
    if (AsksForHelp(arguments))
        return ShowHelp(mode);
    switch (mode) {
    case ProgramMode::Render:
        return RunRenderMode(theApp, argc, argv);
    case ProgramMode::Compare:
    case ProgramMode::WriteScene:
    case ProgramMode::Draw:
        return RunCourseMode(arguments);
    case ProgramMode::Window:
        break;
    }
    return RunWindow(argc, argv, arguments);
}
