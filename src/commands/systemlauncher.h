// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "buildlauncher.h"

namespace krv {

/**
 * Starts "zasm" the way the system can: on Windows the shell opens AppDir + "zasm"; elsewhere
 * "zasm.bat" runs through Wine, as `wine cmd /c zasm.bat <base name>`, detached so the editor
 * goes on at once. Throws Error when Wine is missing, the shell refuses, or the base name holds a
 * character that the batch file's command line would take for something other than a name.
 */
class SystemLauncher : public BuildLauncher {
public:
    void startBuild(const QString& appDir, const QString& baseName) override;

    /** The window on whose behalf the Windows shell starts the build (its native handle). */
    void setWindow(quintptr handle) { mWindow = handle; }

private:
    quintptr mWindow = 0;
};

} // namespace krv
