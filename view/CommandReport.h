// What went wrong in one drawing command: what the core's stages reported,
// with what the command left undone, told to the user once when it ends.
#pragma once

#include "core/files/FileError.h"
#include "core/stages/Commands.h"
#include "core/stages/SceneRefusal.h"

#include <optional>
#include <utility>
#include <string>
#include <vector>

struct CommandReport {
    CommandReport() = default;
    explicit CommandReport(CommandOutcome outcome)
        : refusal(std::move(outcome.refusal))
        , fileErrors(std::move(outcome.fileErrors))
    {
    }

    // The scene was refused, and what the command left undone because of it.
    std::optional<SceneRefusal> refusal;
    std::string refusalConsequence;
    // The stage files that could not be written, in the order tried.
    std::vector<core::FileError> fileErrors;

    bool IsEmpty() const { return !refusal.has_value() && fileErrors.empty(); }

    // Everything in one text: the refusal with its consequence, then one
    // line per file, named by its full path when `fullPaths` says so.
    std::string Message(bool fullPaths = false) const;
};
