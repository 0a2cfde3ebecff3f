#pragma once

#include <QString>

namespace krv {

/**
 * The message for a file operation on `path` that failed with the system error `code` (errno,
 * or 0 when the platform gave none): "File not found", "Invalid filename" (the folder does not
 * exist), "Too many open files", "File access denied", or "I/O error <code>" for anything else,
 * a full disk included.
 */
QString FileErrorMessage(const QString& path, int code);

} // namespace krv
