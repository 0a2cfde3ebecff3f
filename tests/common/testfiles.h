// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTest>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace krv::test {

/** The bytes of the file at `path`; empty when it cannot be read. */
inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** Writes `bytes` to `path`, replacing what was there; false when that fails. */
inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

#ifdef Q_OS_LINUX
/**
 * A character device to aim a save or a copy at: as root, a null device made in `folder`, so that
 * a save that wrongly replaced it would harm nothing of the system's; otherwise /dev/null, which
 * nobody but root can replace.
 */
inline QString scratchDevice(const QString& folder) {
    QString node = folder + QStringLiteral("/device");
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return node;
    return QStringLiteral("/dev/null");
}
#endif

/** The lines of a text whose every line ends in CR LF, without their ends; empty if one does not.
 */
inline QList<QByteArray> linesOf(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (!line.endsWith('\r'))
            return {};
        line.chop(1);
    }
    return lines;
}

/** Why this system cannot have what `kind` names at a path (see makeUnreadable); null if it can. */
inline const char* noUnreadableHere(QStringView kind) {
#ifdef Q_OS_LINUX
    Q_UNUSED(kind)
    return nullptr;
#else
    return kind == u"FIFO" ? "this system has no FIFOs in its file system" : nullptr;
#endif
}

/**
 * Puts at `path` what `kind` names of the things a level file cannot be read from: a "folder", a
 * "FIFO", or nothing at all ("missing"); false when that fails.
 */
inline bool makeUnreadable(QStringView kind, const QString& path) {
    if (kind == u"folder")
        return QDir().mkdir(path);
#ifdef Q_OS_LINUX
    if (kind == u"FIFO")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
    return kind == u"missing";
}

/**
 * Makes `link` another name of the file `target`: a symbolic link when `kind` is "symbolic", a
 * hard link otherwise. Gives why it could not (the system has no such links), else nothing.
 */
inline QString makeLink(QStringView kind, const QString& target, const QString& link) {
    std::error_code error;
    const std::filesystem::path targetPath = QFileInfo(target).filesystemFilePath();
    const std::filesystem::path linkPath = QFileInfo(link).filesystemFilePath();
    if (kind == u"symbolic")
        std::filesystem::create_symlink(targetPath, linkPath, error);
    else
        std::filesystem::create_hard_link(targetPath, linkPath, error);
    if (!error)
        return QString();
    return QStringLiteral("no %1 link here: %2").arg(kind, QString::fromStdString(error.message()));
}

} // namespace krv::test

/** Runs `statement`, failing the test with the message of an Error it throws. */
#define VERIFY_NO_ERROR(statement)                                                                 \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
        } catch (const krv::Error& error) {                                                        \
            QFAIL(qPrintable(QStringLiteral("unexpected error: ") + error.text()));                \
        }                                                                                          \
    } while (false)
