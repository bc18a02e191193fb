/*
 * Loads Qt's own catalogue for a locale and registers it with the application, giving null when
 * either step fails.
 */
#include "framework/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* InstallQtTranslations(QCoreApplication& application, const QLocale& locale)
{
    auto* translator = new QTranslator(&application);
    // qtbase_de.qm for German; the locale's languages are tried in turn.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // Freed at once; its parent would otherwise keep it until the application goes.
        delete translator;
        return nullptr;
    }
    return translator;
}
