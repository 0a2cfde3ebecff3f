// SPDX-License-Identifier: GPL-2.0-or-later
#include "fileidentity.h"

#include "levelfile/readfile.h"
#include "model/error.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace krv {

namespace {

// The digest is 32 raw bytes, the length that fromText() demands of a hash once its hex is
// decoded.
QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

FileIdentity statOfFile(const QString& path) {
    FileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat info;
    // A folder, a FIFO or a failed stat leaves the default identity, with exists false and zeros
    // elsewhere.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return identity;
    identity.exists = true;
    identity.size = qint64(info.st_size);
    // Seconds are widened to 64 bits before they are scaled: 5 s and 250 ns give 5000000250.
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return identity;
    identity.exists = true;
    identity.size = info.size();
    // Milliseconds are scaled to the same unit, so 1234 ms gives 1234000000. Device and inode stay
    // 0 here, which leaves size and time to sameContent() when a hash is absent.
    identity.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return identity;
}

QByteArray FileIdentity::toText() const {
    if (!exists)
        return "none";
    // The "-" for an absent hash keeps the count at five fields, which fromText() requires.
    return QByteArray::number(size) + ' ' + QByteArray::number(modifiedNs) + ' ' +
           QByteArray::number(device) + ' ' + QByteArray::number(inode) + ' ' +
           (hash.isEmpty() ? QByteArray("-") : hash.toHex());
}

FileIdentity FileIdentity::fromText(const QByteArray& text) {
    FileIdentity identity;
    if (text == "none")
        return identity;
    const QList<QByteArray> parts = text.split(' ');
    // All flags start false, so a text with any other number of fields fails the check below
    // without being parsed.
    bool ok[4] = {};
    if (parts.size() == 5) {
        identity.size = parts[0].toLongLong(&ok[0]);
        identity.modifiedNs = parts[1].toLongLong(&ok[1]);
        identity.device = parts[2].toULongLong(&ok[2]);
        identity.inode = parts[3].toULongLong(&ok[3]);
        if (parts[4] != "-")
            identity.hash = QByteArray::fromHex(parts[4]);
    }
    // fromHex() skips characters that are not hex digits instead of failing, so the length shows a
    // cut hash: 62 digits give 31 bytes, and the text is refused.
    const bool hashOk = parts.size() == 5 && (parts[4] == "-" || identity.hash.size() == 32);
    if (!(ok[0] && ok[1] && ok[2] && ok[3] && hashOk && identity.size >= 0))
        throw Error(QCoreApplication::translate("krv::FileIdentity",
                                                "the identity of the file is not readable"));
    identity.exists = true;
    return identity;
}

FileIdentity identityOfFile(const QString& path) {
    FileIdentity identity = statOfFile(path);
    if (!identity.exists)
        return identity;
    // A larger file than the editor reads is still told apart by its size and time.
    try {
        identity.hash = hashOf(readFileBytes(path));
    } catch (const Error&) {
        // Unreadable, or no regular file: the stat alone tells versions apart.
    }
    return identity;
}

FileIdentity withHashOf(FileIdentity identity, const QByteArray& bytes) {
    if (identity.exists)
        identity.hash = hashOf(bytes);
    return identity;
}

FileIdentity identityOfWrittenFile(const QString& path, const QByteArray& bytes) {
    return withHashOf(statOfFile(path), bytes);
}

bool movedToAnotherDevice(const QString& path, const FileIdentity& identity) {
#ifdef Q_OS_UNIX
    struct stat folder;
    const QByteArray name = QFile::encodeName(QFileInfo(path).absolutePath());
    // The folder is examined because the file itself may be gone when mayOverwrite() asks. Device
    // 0 means none was recorded, and a folder that cannot be examined also gives false.
    return identity.device != 0 && ::stat(name.constData(), &folder) == 0 &&
           quint64(folder.st_dev) != identity.device;
#else
    Q_UNUSED(path);
    Q_UNUSED(identity);
    return false;
#endif
}

bool sameContent(const FileIdentity& before, const FileIdentity& now) {
    if (before.exists != now.exists)
        return false;
    if (!before.exists)
        return true;
    // With two hashes the bytes alone decide, so a new time or inode does not matter.
    if (!before.hash.isEmpty() && !now.hash.isEmpty())
        return before.hash == now.hash;
    // Without both hashes all four values must agree, so a file merely touched counts as changed.
    return before.size == now.size && before.modifiedNs == now.modifiedNs &&
           before.device == now.device && before.inode == now.inode;
}

} // namespace krv
