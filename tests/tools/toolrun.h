// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "consoletext.h"
#include "testfiles.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace krv::test {

/** What one run of a program gave. exitCode is -1 when it crashed or did not finish. */
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline Run
runProgram(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

/** Runs the krv-levels program as a user would. */
inline Run runKrvLevels(const QStringList& arguments) {
    return runProgram(QStringLiteral(KRV_LEVELS_PROGRAM), arguments);
}

inline QString dataFile(const char* name) {
    return QStringLiteral(KRV_TEST_DATA "/") + QString::fromLatin1(name);
}

} // namespace krv::test
