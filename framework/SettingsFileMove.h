// Carrying a settings file over from where an earlier version kept it.
#pragma once

#include <QString>

// Moves the settings file `from` to `to` when `to` does not exist yet, so
// the settings a user had come along once and a newer file is never
// overwritten; the folder `from` was in goes too when nothing else is left
// in it. Nothing is moved when `from` does not exist.
void MoveSettingsFileOnce(const QString& from, const QString& to);
