// Storing the values the input dialog starts with (kBuiltInInput), for
// every test that needs the scene a user gets by confirming them.
#pragma once

#include "core/stages/BuiltInScene.h"
#include "core/stages/Scene.h"

// Stores the values as "Vnos podatkov" with OK does: into the record, when
// a view has made one, and the triangle and the light into the scene.
void StoreInput(const InputRecord& record);

// StoreInput of the built-in values.
void StoreBuiltInInput();
