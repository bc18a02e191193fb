// Qt's own texts (the standard buttons of message boxes, the file and print
// dialogs) in the user's language, as every Qt program shows them. The
// program's own texts come from its resources and stay as they are.
#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

// Installs Qt's translation for `locale` into `application`, which owns it.
// Returns it, or null when Qt has none for that language (or the
// translations are not installed): Qt's texts then stay English.
QTranslator* InstallQtTranslations(QCoreApplication& application, const QLocale& locale);
