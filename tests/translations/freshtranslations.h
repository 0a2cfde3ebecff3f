// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDirIterator>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace krv::test {

/**
 * Runs lupdate (`lupdateProgram`) over every source of the program in `sourceDir`/src, as the
 * krv_lupdate target does, with `options`, into the new file `tsFile`. Empty when it did; else
 * what went wrong.
 */
inline QString writeFreshTranslations(const QString& lupdateProgram, const QString& sourceDir,
                                      const QString& tsFile, const QStringList& options = {}) {
    QStringList arguments;
    for (QDirIterator it(sourceDir + QStringLiteral("/src"),
                         {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        arguments << it.next();
    arguments << QStringLiteral("-silent") << options << QStringLiteral("-ts") << tsFile;
    QProcess lupdate;
    lupdate.start(lupdateProgram, arguments);
    if (!lupdate.waitForFinished(120000))
        return QStringLiteral("lupdate did not finish: ") + lupdate.errorString();
    if (lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return QString::fromLocal8Bit(lupdate.readAllStandardError());
    return {};
}

} // namespace krv::test
