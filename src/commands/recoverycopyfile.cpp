// SPDX-License-Identifier: GPL-2.0-or-later
#include "recoverycopyfile.h"

#include "model/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace krv {

namespace {

// Turns a recovery copy into bytes and back. The writer puts out a signature line, three "key:
// value" lines in a fixed order and an empty line, then the level text unchanged. The parser takes
// the same lines in the same order, so a change on one side needs its match on the other. A header
// that does not fit is refused with an Error carrying the number of the line being read.
const QByteArray signature = "KRV recovery copy 1";

} // namespace

QByteArray recoveryCopyBytes(const RecoveryContents& contents) {
    QByteArray out = signature + '\n';
    // Percent-encoded so that a line break in a file name cannot end the header line early; "/a b"
    // becomes "/a%20b", with the slashes kept.
    out += "file: " + QUrl::toPercentEncoding(contents.levelFile, "/") + '\n';
    out += "identity: " + contents.identity.toText() + '\n';
    out += "time: " + contents.time.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    out += '\n';
    out += contents.levelText;
    return out;
}

RecoveryContents parseRecoveryCopy(const QByteArray& bytes) {
    RecoveryContents contents;
    qsizetype at = 0;
    int lineNumber = 0;
    const auto nextLine = [&]() {
        const qsizetype end = bytes.indexOf('\n', at);
        ++lineNumber;
        // A header line counts only with its line break, so a copy cut off in the middle of a line
        // is refused.
        if (end < 0)
            throw Error(QCoreApplication::translate("krv::RecoveryCopyFile",
                                                    "the copy ends within its header"),
                        lineNumber);
        QByteArray line = bytes.mid(at, end - at);
        at = end + 1;
        return line;
    };
    const auto field = [&](const char* key) {
        const QByteArray line = nextLine();
        const QByteArray prefix = QByteArray(key) + ": ";
        if (!line.startsWith(prefix))
            throw Error(QCoreApplication::translate("krv::RecoveryCopyFile", "\"%1:\" expected")
                            .arg(QLatin1String(key)),
                        lineNumber);
        return line.mid(prefix.size());
    };

    if (nextLine() != signature)
        throw Error(QCoreApplication::translate("krv::RecoveryCopyFile",
                                                "this is no recovery copy of this editor"),
                    lineNumber);
    contents.levelFile = QUrl::fromPercentEncoding(field("file"));
    const QByteArray identity = field("identity");
    try {
        contents.identity = FileIdentity::fromText(identity);
    } catch (const Error& error) {
        throw Error(error.message(), lineNumber);
    }
    contents.time = QDateTime::fromString(QString::fromLatin1(field("time")), Qt::ISODateWithMs);
    // The copy is written with its time in UTC, and the ISO form holds only the years 1 to 9999:
    // a time whose offset takes it past them (9999-12-31T23:00:00-14:00) could not be written
    // and read again, so it is refused here as well.
    const int utcYear = contents.time.toUTC().date().year();
    if (!contents.time.isValid() || utcYear < 1 || utcYear > 9999)
        throw Error(QCoreApplication::translate("krv::RecoveryCopyFile",
                                                "the time of the copy is not readable"),
                    lineNumber);
    if (!nextLine().isEmpty())
        throw Error(QCoreApplication::translate("krv::RecoveryCopyFile",
                                                "an empty line expected after the header"),
                    lineNumber);
    // Taken as it is, so the level text may hold empty lines or be empty itself.
    contents.levelText = bytes.mid(at);
    return contents;
}

} // namespace krv
