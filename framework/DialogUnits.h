// Dialog units: a dialog's sizes are given in fractions of its font's
// character size, so the dialog keeps its proportions with any font.
#pragma once

class QFont;

// A horizontal dialog unit is a quarter of the average character width, a
// vertical one an eighth of the character height.
inline constexpr int kDialogUnitsPerCharacterX = 4;
inline constexpr int kDialogUnitsPerCharacterY = 8;

// The average character width and the character height of a font, in
// pixels: the sizes dialog units are fractions of.
struct BaseUnits {
    int x = 0;
    int y = 0;
};

BaseUnits MeasureBaseUnits(const QFont& font);

// units * baseUnit / unitsPerCharacter, rounded to the nearest pixel.
int DialogUnitsToPixels(int units, int baseUnit, int unitsPerCharacter);
