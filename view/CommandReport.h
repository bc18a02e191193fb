// What went wrong in one drawing command, collected while it runs and told
// to the user once when it ends.
#pragma once

#include "core/files/StageFault.h"

#include <optional>
#include <utility>
#include <string>
#include <vector>

struct CommandReport {
    // The scene was refused, and what the command left undone because of it.
    std::optional<SceneRefusal> refusal;
    std::string refusalConsequence;
    // The stage files that could not be written, in the order tried.
    std::vector<FileError> fileErrors;

    bool IsEmpty() const { return !refusal.has_value() && fileErrors.empty(); }

    void Add(std::optional<FileError> error)
    {
        if (error.has_value())
            fileErrors.push_back(std::move(*error));
    }

    // Everything in one text: the refusal with its consequence, then one
    // line per file, named by its full path when `fullPaths` says so.
    std::string Message(bool fullPaths = false) const;
};
