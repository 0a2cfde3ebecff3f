// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "buildlauncher.h"

namespace krv {

/**
 * Starts zasm.bat through the command processor, detached so that the editor goes on at once:
 * on Windows as `cmd /d /c zasm.bat <base name>`, elsewhere through Wine as
 * `wine cmd /c zasm.bat <base name>`, in either case with the build tools folder as the working
 * folder. Throws Error when Wine is missing, the start fails, or the base name holds a character
 * that cmd would take for something other than a name.
 */
class SystemLauncher : public BuildLauncher {
public:
    void startBuild(const QString& appDir, const QString& baseName) override;

private:
    /**
     * Starts zasm.bat with `baseName`, none when it is empty, in `folder` (absolute, with native
     * separators); the one part that differs between the platforms.
     */
    static void startZasm(const QString& folder, const QString& baseName);
};

} // namespace krv
