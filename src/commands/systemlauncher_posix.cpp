// SPDX-License-Identifier: GPL-2.0-or-later
#include "systemlauncher.h"

#include "buildcommands.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace krv {

// The DevPac83 tools are DOS programs: Wine's command processor runs the batch file.
void SystemLauncher::startZasm(const QString& folder, const QString& baseName) {
    // Looked up beforehand so that a missing Wine gets a message of its own; otherwise it would
    // end as the general failure to start below.
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty()) {
        throw Error(QCoreApplication::translate(
            "krv::SystemLauncher", "Cannot start zasm.bat: Wine is not installed on this system "
                                   "(no \"wine\" program on the PATH), and the DevPac83 tools "
                                   "need it to run"));
    }
    QStringList arguments = {QStringLiteral("cmd"), QStringLiteral("/c"), zasmFileName};
    // An empty name is left out altogether, since appending it would pass an empty argument
    // instead of none.
    if (!baseName.isEmpty())
        arguments << baseName;
    // True means only that Wine was started: a build that fails later is not noticed here. The
    // working folder is where cmd looks for the batch file.
    if (!QProcess::startDetached(wine, arguments, folder))
        throw Error(QCoreApplication::translate("krv::SystemLauncher", "Cannot start %1 in %2")
                        .arg(pathForMessage(wine), pathForMessage(folder)));
}

} // namespace krv
