// SPDX-License-Identifier: GPL-2.0-or-later
#include "buildlauncher.h"

namespace krv {

QChar characterZasmCannotTake(const QString& name) {
    // The batch file receives the base name on a command line that cmd parses; these characters
    // would split it into several parameters, redirect, or chain another command.
    static const QString unsafeCharacters = QStringLiteral("&|<>^%!\"(),;=");
    for (const QChar c : name) {
        if (c.isSpace() || unsafeCharacters.contains(c))
            return c;
    }
    return {};
}

} // namespace krv
