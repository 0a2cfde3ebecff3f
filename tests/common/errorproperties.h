// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/error.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace krv::test {

/**
 * The placeholders ("%1", "%12", "%n") in `message` that `input` does not hold: one that was
 * never filled in, or one that a text taken from the input brought in and a later argument then
 * filled. A placeholder the input holds may be its own text quoted, and is not counted.
 */
inline QStringList unfilledPlaceholders(const QString& message, const QByteArray& input) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:[0-9]+|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(message); it.hasNext();) {
        const QString text = it.next().captured();
        if (!input.contains(text.toLatin1()))
            found << text;
    }
    return found;
}

/**
 * What is wrong with `error`, thrown by a reader of `input`, or nothing: it must carry a message
 * with every placeholder filled, and name a line from `firstLine` to `lastLine` (0 to 0 for a
 * reader whose input has no lines).
 */
inline QString errorViolation(const Error& error, const QByteArray& input, int firstLine,
                              int lastLine) {
    if (error.message().isEmpty())
        return QStringLiteral("an error without a message");
    if (error.line() < firstLine || error.line() > lastLine) {
        return QStringLiteral("an error naming line %1 where %2 to %3 were due: %4")
            .arg(QString::number(error.line()), QString::number(firstLine),
                 QString::number(lastLine), error.message());
    }
    const QStringList unfilled = unfilledPlaceholders(error.text(), input);
    if (!unfilled.isEmpty()) {
        return QStringLiteral("an error with %1 left in its message: %2")
            .arg(unfilled.join(QStringLiteral(", ")), error.text());
    }
    return {};
}

} // namespace krv::test
