/*
 * Installs Qt's own "qtbase" translation for the given language, replacing the one installed by an
 * earlier call. The translator is parented to the application object, and a static guarded pointer
 * tracks it between calls.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

void useQtTranslation(const QString& languageCode)
{
    // Owned by the application object; the pointer clears itself with it.
    static QPointer<QTranslator> installed;
    // The previous translator is removed and deleted first, so at most one qtbase translator is
    // installed at a time.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The old translator is already gone when loading fails. So a switch from, say, German to a
    // language Qt has no file for shows Qt's built-in English, not German.
    if (!translator->load(QLocale(languageCode), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}
