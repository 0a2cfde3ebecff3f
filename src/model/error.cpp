// SPDX-License-Identifier: GPL-2.0-or-later
#include "error.h"

#include <QCoreApplication>

namespace krv {

// mWhat is built by text(), which reads mMessage and mLine, so it must stay declared after both in
// the class.
Error::Error(QString message, int line)
    : mMessage(std::move(message))
    , mLine(line)
    , mWhat(text().toUtf8()) {}

QString Error::text() const {
    if (mLine <= 0)
        return mMessage;
    return QCoreApplication::translate("krv::Error", "Line %1: %2")
        .arg(QString::number(mLine), mMessage);
}

} // namespace krv
