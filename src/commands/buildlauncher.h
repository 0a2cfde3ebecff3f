// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace krv {

/**
 * The first character of `name` that zasm.bat cannot be given on its command line: a space, or
 * one on which cmd splits the parameters, redirects or chains another command; a null QChar when
 * there is none.
 */
QChar characterZasmCannotTake(const QString& name);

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
