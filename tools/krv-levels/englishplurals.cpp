// SPDX-License-Identifier: GPL-2.0-or-later
#include "englishplurals.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace krv::cli {

void installEnglishPlurals() {
    // Where the package installs the file, and where a build makes it, each relative to the
    // program's folder so that either can be moved.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const char* folder : {KRV_INSTALLED_TRANSLATIONS, KRV_BUILT_TRANSLATIONS}) {
        if (translator->load(QStringLiteral("krv_en"),
                             QDir::cleanPath(programFolder.filePath(QString::fromUtf8(folder))))) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

} // namespace krv::cli
