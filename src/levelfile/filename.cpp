// SPDX-License-Identifier: GPL-2.0-or-later
#include "filename.h"

#include "fileerror.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <dirent.h>
#endif

namespace krv {

namespace {

// The length of the UTF-8 sequence `lead` begins, or 0 for a byte no sequence begins with.
qsizetype sequenceLength(quint8 lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

QString refusal(QByteArrayView nativeName) {
    return QCoreApplication::translate(
               "krv::FileName", "%1: the file name is not valid in the file-name encoding; it is "
                                "refused rather than used as another name")
        .arg(escapeFileNameBytes(nativeName));
}

} // namespace

QString escapeFileNameBytes(QByteArrayView nativeName) {
    QString text;
    qsizetype at = 0;
    while (at < nativeName.size()) {
        const qsizetype length = sequenceLength(quint8(nativeName.at(at)));
        if (length > 0 && at + length <= nativeName.size()) {
            // Decoding marks whatever is wrong (overlong forms, surrogates, a missing
            // continuation byte) with U+FFFD, which does not encode back to the same bytes.
            const QByteArrayView sequence = nativeName.sliced(at, length);
            const QString decoded = QString::fromUtf8(sequence);
            if (decoded.toUtf8() == sequence) {
                text += decoded;
                at += length;
                continue;
            }
        }
        text += escapedByte(quint8(nativeName.at(at)));
        ++at;
    }
    return escapeForMessage(text);
}

QString exactFileName(const QString& decoded, QByteArrayView nativeName) {
    // Decoding changes a name only where it puts U+FFFD for bytes it cannot read. Elsewhere the
    // bytes are not compared: where arguments come decoded from the system (Windows), the bytes
    // of the 8-bit argv are a lossy copy, and the decoded name is the exact one.
    if (decoded.contains(QChar::ReplacementCharacter) && QFile::encodeName(decoded) != nativeName)
        throw Error(refusal(nativeName));
    return decoded;
}

void requireReachableName(const QString& path) {
    if (!path.contains(QChar::ReplacementCharacter))
        return;
#ifndef Q_OS_WIN
    // Only the listing's bytes tell; Qt gives decoded names only. Windows names are UTF-16 and
    // reach the file system as they are.
    const QFileInfo info(path);
    const QString wanted = info.fileName();
    const QByteArray wantedBytes = QFile::encodeName(wanted);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    // A file of exactly the path's bytes may be what was chosen: then nothing is refused.
    QByteArray found;
    bool exact = false;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        exact = exact || name == wantedBytes;
        if (name != wantedBytes && QFile::decodeName(name) == wanted)
            found = name;
    }
    ::closedir(dir);
    if (!exact && !found.isEmpty())
        throw FileError(refusal(folder + '/' + found), FileError::Stage::Open);
#endif
}

QStringList exactArguments(int argc, const char* const* argv) {
    QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size() && i + 1 < argc; ++i)
        exactFileName(arguments.at(i), argv[i + 1]);
    return arguments;
}

} // namespace krv
