// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace krv {

/**
 * The program's version information: the fixed file version, the version flags and the string
 * table ("CompanyName", "FileVersion", "ProductName", ...). The same values make up the version
 * resource of the Windows program file.
 */
class VersionInfo {
public:
    /** The name under which value() gives the version flags in words. */
    inline static const QString flagsEntry = QStringLiteral("FileFlags");

    /** The version flags, as the bits of a Windows version resource. */
    enum Flag : unsigned {
        Debug = 0x01,
        PreRelease = 0x02,
        Patched = 0x04,
        PrivateBuild = 0x08,
        InfoInferred = 0x10,
        SpecialBuild = 0x20,
    };

    /** The string table entry `name`, or the flags in words for flagsEntry; empty when unknown. */
    static QString value(const QString& name);
    /** The fixed file version as "major.minor.release.build". */
    static QString fileVersion();
    static unsigned fileFlags();
    /** The flags in words, "Debug Build" and the like, joined by ", "; empty for none. */
    static QString flagsText(unsigned flags);
};

} // namespace krv
