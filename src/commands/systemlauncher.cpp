// SPDX-License-Identifier: GPL-2.0-or-later
#include "systemlauncher.h"

#include "buildcommands.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QDir>

namespace krv {

namespace {

// Throws Error naming the first character reported as unusable. A null QChar means that none was
// found, and the name then passes.
void checkBaseName(const QString& baseName) {
    if (const QChar c = characterZasmCannotTake(baseName); !c.isNull()) {
        // Whitespace of whatever kind is shown in the message as a plain space.
        throw Error(
            QCoreApplication::translate("krv::SystemLauncher",
                                        "Cannot start zasm for \"%1\": zasm.bat cannot take a name "
                                        "holding \"%2\"; rename the level file")
                .arg(escapeForMessage(baseName),
                     c.isSpace() ? QStringLiteral(" ") : escapeForMessage(QString(c))));
    }
}

} // namespace

void SystemLauncher::startBuild(const QString& appDir, const QString& baseName) {
    // This must come first: startZasm hands the name to cmd without checking it again.
    checkBaseName(baseName);
    startZasm(QDir::toNativeSeparators(QDir(appDir).absolutePath()), baseName);
}

} // namespace krv
