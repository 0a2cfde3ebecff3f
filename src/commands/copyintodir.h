// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/error.h"

#include <QString>

namespace krv {

/** A copy that failed: the message below, and the cause the system gave for it. */
class CopyError : public Error {
public:
    CopyError(QString message, QString cause)
        : Error(std::move(message))
        , mCause(std::move(cause)) {}

    /** Why the copy failed, e.g. "File access denied". */
    const QString& cause() const { return mCause; }

private:
    QString mCause;
};

/**
 * Copies the file `source` to `destination`: into it, under the source's file name, when it is
 * an existing folder, otherwise to that path. An existing target is replaced through
 * saveFileSafely, so a copy that fails leaves it as it was.
 *
 * Throws Error "Cannot open file <source>" when the source is no regular file that can be opened,
 * "Cannot create file <target>" when the target cannot be created, is no regular file or is the
 * source itself; and "Cannot read file ..." or "Cannot write file ..." with the cause when the
 * copy breaks off (a full disk), each as a CopyError that carries the cause. No file is left open
 * and no partial copy is left behind.
 */
void copyIntoDir(const QString& source, const QString& destination);

} // namespace krv
