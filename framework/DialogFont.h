// The font a dialog template names, as a font of this machine.
#pragma once

#include <QFont>

struct DialogTemplate;

// The template's font at its point size on the primary screen. Fonts the
// templates name but Linux lacks ("MS Sans Serif") fall back to a similar
// sans-serif; "Arial" finds its metric-compatible stand-in by itself.
QFont DialogFont(const DialogTemplate& dialog);
