/*
 * Takes the first --scene option out of the command line and starts the application with the scene
 * it names; an empty result lets the run go on, a value is the status to stop with.
 */
#include "cli/WindowScene.h"

#include "app/Tintrax.h"
#include "cli/RenderOptions.h"
#include "cli/SceneFile.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSceneOption = "--scene";

// Drops `count` arguments from `at` on, keeping argv's closing null.
void RemoveArguments(int& argc, char** argv, int at, int count)
{
    // The bound lets i + count reach argc, so the null moves too: with argc 4, at 1 and count 2,
    // argv[1] gets argv[3] and argv[2] the null.
    for (int i = at; i + count <= argc; ++i)
        argv[i] = argv[i + count];
    argc -= count;
}

}  // namespace

std::optional<int> TakeWindowScene(CTintraxApp& app, int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string path;
        int taken = 1;
        if (argument == kSceneOption) {
            if (i + 1 == argc) {
                std::cerr << "tintrax: --scene needs a file name.\n";
                return kRenderBadCommandLine;
            }
            path = argv[i + 1];
            // The bare option was caught above, so a match here is longer and the index is in
            // range; "--scenery" has an 'r' there and is passed over.
            taken = 2;
        } else if (argument.starts_with(kSceneOption) && argument[kSceneOption.size()] == '=') {
            path = argument.substr(kSceneOption.size() + 1);
        } else {
            continue;
        }
        std::string error;
        const std::optional<InputRecord> scene = ReadSceneFile(path, error);
        if (!scene.has_value()) {
            std::cerr << error << "\n";
            return kRenderBadCommandLine;
        }
        app.StartWithScene(*scene);
        RemoveArguments(argc, argv, i, taken);
        return std::nullopt;
    }
    return std::nullopt;
}
