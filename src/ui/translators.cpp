// SPDX-License-Identifier: GPL-2.0-or-later
#include "translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace krv {

namespace {

/** Loads `file` (QTranslator drops "_XX" suffixes until one is found) into a new translator. */
bool install(const QString& file, const QStringList& folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

} // namespace

bool installTranslator(const QString& language, const QStringList& folders) {
    if (!install(QStringLiteral("krv_") + language, folders))
        return false;
    // Without Qt's own file (qt6-translations-l10n not installed) the program's texts are still
    // translated; only Qt's standard buttons and dialogs stay English.
    install(QStringLiteral("qtbase_") + language,
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return true;
}

QString installTranslators(const QStringList& folders) {
    // The English file holds only the plural forms ("1 level", "2 levels") of the source texts.
    // Installed first, it is searched last: a language's own file speaks before it, and a
    // language without one, or English itself, falls back to it.
    install(QStringLiteral("krv_en"), folders);
    for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
        const QLocale locale(uiLanguage);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        // uiLanguages() writes "fr-FR"; the files are named "krv_fr.qm", "krv_fr_FR.qm".
        QString language = QString(uiLanguage).replace(u'-', u'_');
        if (installTranslator(language, folders))
            return language;
    }
    return QString();
}

} // namespace krv
