// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace krv {

/**
 * The bytes of a file name fit for a message: what is valid UTF-8 shows as text, every other
 * byte as "\xNN", and control characters are escaped as in every message.
 */
QString escapeFileNameBytes(QByteArrayView nativeName);

/**
 * `decoded`, a file name as Qt decoded it from the bytes `nativeName` (a command-line argument),
 * when the file system gets exactly those bytes back for it. A name that cannot reach the file
 * system byte for byte (bytes that are not valid in the file-name encoding, which decoding turns
 * into U+FFFD) would name another file; it is refused with Error naming its bytes escaped.
 */
QString exactFileName(const QString& decoded, QByteArrayView nativeName);

/**
 * Checks a path that Qt decoded from a folder's listing (a file dialog's choice). Where a name's
 * bytes are not valid in the file-name encoding, the listing shows U+FFFD for them, and the
 * path names another file than the one the user chose: when `path` holds U+FFFD and its folder
 * holds a name that decodes to the same text from other bytes, throws FileError (stage Open)
 * naming those bytes escaped. Reading and saving call it first, so that such a choice is refused
 * rather than read as "not found" or saved beside it under another name.
 */
void requireReachableName(const QString& path);

/**
 * The program's arguments after its name, as QCoreApplication decoded them, each checked with
 * exactFileName against its bytes in `argv` (as the application left them, its own options
 * taken out). Throws Error for the first that does not come through unchanged.
 */
QStringList exactArguments(int argc, const char* const* argv);

} // namespace krv
