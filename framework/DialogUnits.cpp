#include "framework/DialogUnits.h"

#include <QFontMetrics>

#include <cmath>

BaseUnits MeasureBaseUnits(const QFont& font)
{
    // The average over the 52 letters, rounded to the nearest pixel, rather
    // than the font's own average width: dialogs were laid out by this
    // measure, and it is what keeps their texts inside their controls.
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    const int letters = static_cast<int>(alphabet.size());
    const int alphabetWidth = metrics.horizontalAdvance(alphabet);
    return {(alphabetWidth * 2 / letters + 1) / 2, metrics.height()};
}

int DialogUnitsToPixels(int units, int baseUnit, int unitsPerCharacter)
{
    const double pixels = static_cast<double>(units) * baseUnit / unitsPerCharacter;
    return static_cast<int>(std::lround(pixels));
}
