// Qt's own texts follow the user's language: the standard buttons of a
// message box, as the framework's message boxes show them.
#include "framework/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct LanguageCase {
    const char* locale;
    const char* yes;
    const char* no;
};

const LanguageCase kLanguages[] = {
    {"de_DE", "&Ja", "&Nein"},
    {"fr_FR", "&Oui", "&Non"},
    // English is Qt's own language.
    {"C", "&Yes", "&No"},
};

TEST(QtTranslations, TheStandardButtonsSpeakTheLanguageOfTheLocale)
{
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!translations.exists("qtbase_de.qm"))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    for (const LanguageCase& language : kLanguages) {
        const std::unique_ptr<QTranslator> translator(
            InstallQtTranslations(*QCoreApplication::instance(), QLocale(language.locale)));
        QMessageBox box(QMessageBox::Question, "Tintrax", "?", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), language.yes) << language.locale;
        EXPECT_EQ(box.button(QMessageBox::No)->text(), language.no) << language.locale;
    }
}

}  // namespace
