// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace krv {

/** Starts the outside assembler build; the editor does not wait for it or look at its result. */
class BuildLauncher {
public:
    virtual ~BuildLauncher() = default;

    /**
     * Starts "zasm" in `appDir` with `baseName` as its one parameter and `appDir` as the working
     * folder. Throws Error saying what is missing when the build cannot be started.
     */
    virtual void startBuild(const QString& appDir, const QString& baseName) = 0;
};

} // namespace krv
