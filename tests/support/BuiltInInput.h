// The values the input dialog starts with, in one place for every test
// that needs the scene a user gets by confirming them.
#pragma once

#include "core/stages/Scene.h"

inline constexpr InputRecord kBuiltInInput{300, 150, 450, 100, 250, 250, 0, 0, 0, 130, 270, 75, 100, 100, 100};

// Stores the values as "Vnos podatkov" with OK does: into the record, when
// a view has made one, and the triangle and the light into the scene.
void StoreInput(const InputRecord& record);

// StoreInput of the built-in values.
void StoreBuiltInInput();
