#pragma once

#include "model/error.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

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
