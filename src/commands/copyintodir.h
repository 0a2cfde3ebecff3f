#pragma once

#include <QString>

namespace krv {

/**
 * Copies the file `source` to `destination`: into it, under the source's file name, when it is
 * an existing folder, otherwise to that path. An existing target is replaced.
 *
 * Throws Error "Cannot open file <source>" or "Cannot create file <target>" when a file cannot be
 * opened, the latter also when the target is the source itself; and "Cannot read file ..." or
 * "Cannot write file ..." with the cause when the copy breaks off, after removing the incomplete
 * copy. Both files are closed on every way out.
 */
void CopyIntoDir(const QString& source, const QString& destination);

} // namespace krv
