#include "launch/DesktopStart.h"

#include "app/Tintrax.h"
#include "cli/OptionReader.h"
#include "cli/ProgramOptions.h"

#include <algorithm>
#include <string_view>

using namespace cli;

namespace launch {

void TakeDesktopStart(CTintraxApp& app, int& argc, char** argv)
{
    char** const end = argv + argc;
    char** const kept = std::remove_if(argv + 1, end, [](const char* argument) { return argument == kDesktopOption; });
    if (kept == end)
        return;
    argc = static_cast<int>(kept - argv);
    // The menu leaves "--scene --" (or, from an older entry, "--scene")
    // without its file.
    if (argc > 2 && argv[argc - 1] == kEndOfOptions && argv[argc - 2] == kSceneOption)
        argc -= 2;
    else if (argc > 1 && argv[argc - 1] == kSceneOption)
        --argc;
    // argv ends with a null pointer, as main received it.
    argv[argc] = nullptr;
    app.StartFromDesktop();
}

}  // namespace launch
