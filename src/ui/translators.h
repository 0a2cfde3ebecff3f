// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace krv {

/**
 * Installs the translations of the user's language: the first of QLocale::system().uiLanguages()
 * that the program has a `krv_<language>.qm` for, in the first of `folders` that has one for any
 * of them, together with Qt's own `qtbase_<language>.qm`, so that Qt's dialogs and buttons speak
 * it too. English, the language of the source texts, ends the search: an English or C locale
 * installs no language of its own and every text stays as written. Before any language,
 * `krv_en.qm` is installed, the English plural forms of the texts that count something; every
 * other text falls through it. Gives the language of the file installed ("fr", never "en"), or
 * an empty text. Needs the application object; the translators belong to it.
 */
QString installTranslators(const QStringList& folders);

/**
 * Installs `krv_<language>.qm` from the first of `folders` that has it ("de_DE" takes
 * `krv_de.qm`), and Qt's own translation for its language; false when the program has none for
 * it.
 */
bool installTranslator(const QString& language, const QStringList& folders);

} // namespace krv
