// The program's entry. It reads which mode the command line asks for and
// hands the run to it: the help or the version, the function that runs
// the mode the command line selects, or the window.
#include "app/Tintrax.h"
#include "cli/ModeTable.h"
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

#include <array>
#include <span>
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
    if (const auto study = TakeStudyStart(theApp, argc, argv); study.Failed())
        return study.Why();
    if (const auto scene = TakeWindowScene(theApp, argc, argv); scene.Failed())
        return scene.Why();
    if (const auto missing = MissingDisplay(arguments)) {
        Tell(*missing);
        return kExitNoDisplay;
    }
    return AfxWinMain(argc, argv);
}

int RunRender(int argc, char** argv, std::span<const std::string_view>)
{
    return RunRenderMode(theApp, argc, argv);
}

int RunCompare(int, char**, std::span<const std::string_view> arguments)
{
    return RunCompareMode(arguments);
}

int RunWriteScene(int, char**, std::span<const std::string_view> arguments)
{
    return RunWriteSceneMode(arguments);
}

int RunDraw(int, char**, std::span<const std::string_view> arguments)
{
    return RunDrawMode(arguments);
}

// The function that runs each row of the mode table, in the table's order.
// The table lives with the command line, which may not reach up into the
// modes; the check below keeps the two in step.
struct ModeRunner {
    ProgramMode mode;
    int (*run)(int argc, char** argv, std::span<const std::string_view> arguments);
};
constexpr std::array kModeRunners{ModeRunner{ProgramMode::Render, RunRender},
    ModeRunner{ProgramMode::Compare, RunCompare}, ModeRunner{ProgramMode::WriteScene, RunWriteScene},
    ModeRunner{ProgramMode::Draw, RunDraw}};

constexpr bool RunnersFollowTheModeTable()
{
    if (kModeRunners.size() != kModeTable.size())
        return false;
    for (std::size_t i = 0; i < kModeTable.size(); ++i)
        if (kModeRunners[i].mode != kModeTable[i].mode)
            return false;
    return true;
}
static_assert(RunnersFollowTheModeTable(), "every mode of the table needs its runner, in the table's order");

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ProgramMode mode = ModeOfCommandLine(arguments);
    if (AsksForHelp(arguments))
        return ShowHelp(mode);
    for (const ModeRunner& runner : kModeRunners)
        if (runner.mode == mode)
            return runner.run(argc, argv, arguments);
    return RunWindow(argc, argv, arguments);
}
