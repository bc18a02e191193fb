#include "framework/DialogFont.h"

#include "framework/DialogTemplate.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

constexpr double kPointsPerInch = 72.0;
// Without a screen (never the case while a dialog can be shown), the
// resolution the dialogs were designed at.
constexpr double kDesignDotsPerInch = 96.0;

void SubstituteMissingFonts()
{
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(done);
}

// A whole number of pixels: layouts in dialog units were made for fonts of
// whole-pixel heights.
int PointsToPixels(int points)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen != nullptr ? screen->logicalDotsPerInchY() : kDesignDotsPerInch;
    return static_cast<int>(std::lround(points * dotsPerInch / kPointsPerInch));
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialog)
{
    SubstituteMissingFonts();
    QFont font(QString::fromUtf8(dialog.fontName));
    font.setPixelSize(PointsToPixels(dialog.fontPointSize));
    return font;
}
