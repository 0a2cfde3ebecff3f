// SPDX-License-Identifier: GPL-2.0-or-later
#include "translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace krv {

namespace {

/**
 * A translator holding `name`_<language>.qm for the first of the locale's languages that a file
 * is found for (QTranslator tries "fr_FR", then "fr"), looked for in `folders` in order; null when
 * none has one.
 */
QTranslator* loadTranslator(const QLocale& locale, const QString& name,
                            const QStringList& folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            return translator;
    }
    delete translator;
    return nullptr;
}

/** Installs `own`, the program's translation, and Qt's own translation for its language. */
void installWithQt(QTranslator* own) {
    QCoreApplication::installTranslator(own);
    // Without Qt's own file (qt6-translations-l10n not installed) the program's texts are still
    // translated; only Qt's standard buttons and dialogs stay English.
    if (QTranslator* qt = loadTranslator(QLocale(own->language()), QStringLiteral("qtbase"),
                                         {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
        QCoreApplication::installTranslator(qt);
}

} // namespace

bool installTranslator(const QString& language, const QStringList& folders) {
    QTranslator* own = loadTranslator(QLocale(language), QStringLiteral("krv"), folders);
    if (!own)
        return false;
    installWithQt(own);
    return true;
}

QString installTranslators(const QStringList& folders) {
    // The English file holds only the plural forms ("1 level", "2 levels") of the source texts.
    // Installed first, it is searched last: a language's own file speaks before it, and a
    // language without one, or English itself, falls back to it.
    if (QTranslator* english =
            loadTranslator(QLocale(QLocale::English), QStringLiteral("krv"), folders))
        QCoreApplication::installTranslator(english);
    QTranslator* own = loadTranslator(QLocale::system(), QStringLiteral("krv"), folders);
    if (!own)
        return QString();
    // English, met before any language the program speaks, ends the search: its file is the
    // one installed already.
    if (QLocale(own->language()).language() == QLocale::English) {
        delete own;
        return QString();
    }
    installWithQt(own);
    return own->language();
}

} // namespace krv
