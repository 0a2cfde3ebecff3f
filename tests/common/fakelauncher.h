// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "commands/buildlauncher.h"
#include "model/error.h"

#include <QList>
#include <QString>

namespace krv::test {

/**
 * A build launcher that starts nothing: it records every build asked for in `calls`, and throws
 * Error with `failure` instead when that is set, as the real one does when it cannot start.
 */
class FakeLauncher : public BuildLauncher {
public:
    struct Call {
        QString appDir;
        QString baseName;
    };

    QList<Call> calls;
    QString failure;

    void startBuild(const QString& appDir, const QString& baseName) override {
        if (!failure.isEmpty())
            throw Error(failure);
        calls << Call{appDir, baseName};
    }
};

} // namespace krv::test
