// The "Vnos podatkov" command: the input dialog, then its values into the
// scene.
#pragma once

#include "core/stages/Scene.h"

#include <optional>

// The record's vertices and light go into the scene tables; the colour stays
// in the record, where the pen ramp reads it.
void CopyRecordIntoScene(const InputRecord& record);

// Opens a fresh input dialog, which therefore shows the built-in values,
// not the ones confirmed last time. Whether the user confirms or cancels,
// the record's vertices and light are then copied into the scene tables: a
// cancelled dialog leaves the previous values in force. Nothing is redrawn.
// With `startValues` the dialog opens with those instead.
void RunInputCommand(const std::optional<InputRecord>& startValues = std::nullopt);
