// What a stage reports back when the scene asks for more work than the
// program allows. The stages never show anything themselves; the caller
// decides how to tell the user.
#pragma once

#include <string>

// A scene that needs more work than the program allows. Nothing was
// touched: no table and no file.
struct SceneRefusal {
    std::string message;  // names the limit and what the scene needed
};
