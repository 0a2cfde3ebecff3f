// SPDX-License-Identifier: GPL-2.0-or-later
// krv-runlock-probe LOCKFILE [hold]: what another editor finds when it tries the lock at LOCKFILE,
// printed as one word: "taken", "held" or "untestable", with "other host NAME" after it when the
// lock names another host. With "hold", a lock it took is held until its standard input closes.
#include "commands/runlock.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    krv::RunLock lock(arguments.at(1));
    const bool taken = lock.tryLock();
    std::string said = taken ? "taken" : lock.isUntestable() ? "untestable" : "held";
    if (!lock.otherHost().isEmpty())
        said += " other host " + lock.otherHost().toStdString();
    std::printf("%s\n", said.c_str());
    std::fflush(stdout);
    if (taken && arguments.value(2) == QStringLiteral("hold")) {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }
    return 0;
}
