// The program's three commands as the view and the input command run them,
// each followed by the checks of what it promises.
#pragma once

#include "core/stages/Scene.h"

// "Vnos podatkov" after the dialog was confirmed: the vertices and the light
// go from the record into the scene.
void RunInputCommand(const InputRecord& record);

// "Prikazi trikotnik": refused by the outline bound with no change at all,
// or traced, written, lit and ordered.
void RunShowCommand();

// "Sencenje": refused by the span bound with no change at all, or the spans
// built, written and plotted.
void RunShadeCommand();
