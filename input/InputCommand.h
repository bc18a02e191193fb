// The "Vnos podatkov" command: the input dialog, then its values into the
// scene.
#pragma once

#include "core/stages/Scene.h"
#include "core/stages/SceneInput.h"

#include <optional>

// Opens a fresh input dialog, which therefore shows the built-in values,
// not the ones confirmed last time. Whether the user confirms or cancels,
// the record's vertices and light are then copied into the scene tables: a
// cancelled dialog leaves the previous values in force. Nothing is redrawn.
// With `startValues` the dialog opens with those instead.
void RunInputCommand(const std::optional<InputRecord>& startValues = std::nullopt);
