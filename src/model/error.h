// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <exception>

namespace krv {

/**
 * The one failure type of KRV. It carries the message text shown to the user and, for failures
 * found while reading a level file, the line number (from 1) that the message is about.
 */
class Error : public std::exception {
public:
    explicit Error(QString message, int line = 0);

    /** The message alone, without the line. */
    const QString& message() const { return mMessage; }
    /** The line of the level file the failure is about, or 0 when no line applies. */
    int line() const { return mLine; }
    /** The message as shown to a person: "Line 12: ..." when a line applies. */
    QString text() const;

    const char* what() const noexcept override { return mWhat.constData(); }

private:
    QString mMessage;
    int mLine;
    QByteArray mWhat;
};

} // namespace krv
