// SPDX-License-Identifier: GPL-2.0-or-later
#include "fileidentity.h"

#include "levelfile/readfile.h"
#include "model/error.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace krv {

namespace {

// Larger than any level set; a bigger file is still told apart by its size and time.
constexpr qint64 maxHashedSize = 64 * 1024 * 1024;

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

/** The stat part of the identity; Exists false when there is no regular file at `path`. */
FileIdentity statOf(const QString& path) {
    FileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return identity;
    identity.Exists = true;
    identity.Size = qint64(info.st_size);
    identity.ModifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
    identity.Device = quint64(info.st_dev);
    identity.Inode = quint64(info.st_ino);
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return identity;
    identity.Exists = true;
    identity.Size = info.size();
    identity.ModifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return identity;
}

} // namespace

QByteArray FileIdentity::toText() const {
    if (!Exists)
        return "none";
    return QByteArray::number(Size) + ' ' + QByteArray::number(ModifiedNs) + ' ' +
           QByteArray::number(Device) + ' ' + QByteArray::number(Inode) + ' ' +
           (Hash.isEmpty() ? QByteArray("-") : Hash.toHex());
}

FileIdentity FileIdentity::fromText(const QByteArray& text) {
    FileIdentity identity;
    if (text == "none")
        return identity;
    const QList<QByteArray> parts = text.split(' ');
    bool ok[4] = {};
    if (parts.size() == 5) {
        identity.Size = parts[0].toLongLong(&ok[0]);
        identity.ModifiedNs = parts[1].toLongLong(&ok[1]);
        identity.Device = parts[2].toULongLong(&ok[2]);
        identity.Inode = parts[3].toULongLong(&ok[3]);
        if (parts[4] != "-")
            identity.Hash = QByteArray::fromHex(parts[4]);
    }
    const bool hashOk = parts.size() == 5 && (parts[4] == "-" || identity.Hash.size() == 32);
    if (!(ok[0] && ok[1] && ok[2] && ok[3] && hashOk && identity.Size >= 0))
        throw Error(QStringLiteral("the identity of the file is not readable"));
    identity.Exists = true;
    return identity;
}

FileIdentity IdentityOfFile(const QString& path) {
    FileIdentity identity = statOf(path);
    if (!identity.Exists)
        return identity;
    try {
        identity.Hash = hashOf(ReadFileBytes(path, maxHashedSize));
    } catch (const Error&) {
        // Unreadable, or no regular file: the stat alone tells versions apart.
    }
    return identity;
}

FileIdentity IdentityOfWrittenFile(const QString& path, const QByteArray& bytes) {
    FileIdentity identity = statOf(path);
    if (identity.Exists)
        identity.Hash = hashOf(bytes);
    return identity;
}

bool SameContent(const FileIdentity& before, const FileIdentity& now) {
    if (before.Exists != now.Exists)
        return false;
    if (!before.Exists)
        return true;
    if (!before.Hash.isEmpty() && !now.Hash.isEmpty())
        return before.Hash == now.Hash;
    return before.Size == now.Size && before.ModifiedNs == now.ModifiedNs &&
           before.Device == now.Device && before.Inode == now.Inode;
}

} // namespace krv
