// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fileidentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace krv {

/** What a recovery copy holds: the unsaved level set and what it belongs to. */
struct RecoveryContents {
    /** The level set as level file text, exactly as a save would write it. */
    QByteArray levelText;
    /** The level file the work belongs to; empty for a level set never saved. */
    QString levelFile;
    /** The version of that file the editor had loaded or saved last. */
    FileIdentity identity;
    /** When the copy was made. */
    QDateTime time;

    friend bool operator==(const RecoveryContents&, const RecoveryContents&) = default;
};

/** The bytes of a recovery copy: a short header, an empty line, then the level file text. */
QByteArray recoveryCopyBytes(const RecoveryContents& contents);
/** Reads what recoveryCopyBytes() wrote; throws Error, naming the line, for anything else. */
RecoveryContents parseRecoveryCopy(const QByteArray& bytes);

} // namespace krv
