/*
 * Looks for the first --scene, works out which of its three forms was used and how many arguments
 * that form spans, then reads the file. The arguments are removed only after the scene was read
 * and handed over; a failure leaves them in place and returns the exit status.
 */
#include "launch/WindowScene.h"

#include "app/Tintrax.h"
#include "cli/OptionReader.h"
#include "cli/ProgramOptions.h"
#include "cli/SceneFile.h"
#include "core/text/Tell.h"
#include "launch/TakenArguments.h"

#include <string>
#include <string_view>

using namespace cli;
using namespace core;

namespace launch {

Result<void, int> TakeWindowScene(CTintraxApp& app, int& argc, char** argv)
{
    // A "--" met before any --scene ends the search, so a later "--scene" is not read as the
    // option.
    for (int i = 1; i < argc && argv[i] != kEndOfOptions; ++i) {
        const SplitArgument argument = SplitOption(argv[i]);
        if (argument.name != kSceneOption)
            continue;
        int taken = 1;
        std::string path;
        if (argument.value.has_value()) {
            path = *argument.value;
        } else if (i + 2 < argc && argv[i + 1] == kEndOfOptions) {
            // "--scene -- FILE", as the desktop entry passes a file whose
            // name could read as an option.
            path = argv[i + 2];
            // The option, "--" and the file: three arguments go together, so no stray "--" stays
            // behind.
            taken = 3;
        } else if (i + 1 < argc && argv[i + 1] != kEndOfOptions) {
            path = argv[i + 1];
            taken = 2;
        } else {
            // Reached when --scene is last, or when only "--" follows it.
            Tell("--scene needs a file name.");
            return Fail(int{kExitBadCommandLine});
        }
        const Result<InputRecord> scene = ReadSceneFile(path);
        if (scene.Failed()) {
            TellSceneFileError(path, scene.Why());
            return Fail(int{kExitBadCommandLine});
        }
        app.StartWithScene(*scene);
        // Removal shifts the later arguments down to i; returning at once means the loop never
        // goes on with a stale index.
        RemoveArguments(argc, argv, i, taken);
        return {};
    }
    return {};
}

}  // namespace launch
