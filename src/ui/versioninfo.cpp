// SPDX-License-Identifier: GPL-2.0-or-later
#include "versioninfo.h"

#include "versiondata.h"

#include <QCoreApplication>

namespace krv {

// Turns the constants in versiondata into text for display: a lookup by name searches the string
// table, except for the flags entry, which is worded from the flag bits at each call.
QString VersionInfo::value(const QString& name) {
    if (name == flagsEntry)
        return flagsText(fileFlags());
    // Names must match exactly, case included, and the first match wins.
    for (const auto& entry : versiondata::stringTable) {
        if (name == QLatin1String(entry.name))
            return QString::fromLatin1(entry.value);
    }
    return {};
}

QString VersionInfo::fileVersion() {
    const auto& v = versiondata::fileVersion;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(QString::number(v[0]), QString::number(v[1]), QString::number(v[2]),
             QString::number(v[3]));
}

unsigned VersionInfo::fileFlags() {
    return versiondata::fileFlags;
}

QString VersionInfo::flagsText(unsigned flags) {
    // The table holds untranslated source text, merely marked for translation, because it is built
    // once; the lookup below follows the translators installed at each call.
    static const struct {
        Flag flag;
        const char* words;
    } words[] = {
        {Debug, QT_TRANSLATE_NOOP("krv::VersionInfo", "Debug Build")},
        {PreRelease, QT_TRANSLATE_NOOP("krv::VersionInfo", "Pre-Release Build")},
        {Patched, QT_TRANSLATE_NOOP("krv::VersionInfo", "Patched Build")},
        {PrivateBuild, QT_TRANSLATE_NOOP("krv::VersionInfo", "Private Build")},
        {InfoInferred, QT_TRANSLATE_NOOP("krv::VersionInfo", "InfoInferred")},
        {SpecialBuild, QT_TRANSLATE_NOOP("krv::VersionInfo", "Special Build")},
    };
    QStringList parts;
    // Table order sets word order, and bits without a row add nothing: 0x41 gives just "Debug
    // Build".
    for (const auto& w : words) {
        if (flags & w.flag)
            parts << QCoreApplication::translate("krv::VersionInfo", w.words);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace krv
