// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace krv::test {

/**
 * Installs the build's English plural forms (krv_en.qm), as the program does before any language,
 * so that a text counting one thing reads as the user sees it ("1 level"). Needs KRV_QM_DIR (see
 * krv_test_english_plurals in tests/CMakeLists.txt). False when the file cannot be loaded.
 */
[[nodiscard]] inline bool installEnglishPlurals() {
    static QTranslator translator;
    return translator.load(QStringLiteral("krv_en"), QStringLiteral(KRV_QM_DIR)) &&
           QCoreApplication::installTranslator(&translator);
}

} // namespace krv::test
