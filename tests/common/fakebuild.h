// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace krv::test {

/**
 * A stand-in for the DevPac83 build, for the real SystemLauncher to start: it waits for a
 * go-ahead file, so that a test can tell the launcher did not wait for it, then records its
 * working folder and its arguments, one a line.
 *
 * On Windows it is a zasm.bat that the system's cmd runs, and records the parameters zasm.bat
 * got. Elsewhere it is a "wine" put first on the PATH, and records the arguments Wine got; the
 * zasm.bat put beside the tools is never run. The files it keeps are in `root`.
 */
class FakeBuild {
public:
    explicit FakeBuild(const QString& root)
        : mRoot(root)
        , mPath(qgetenv("PATH")) {}
    FakeBuild(const FakeBuild&) = delete;
    FakeBuild& operator=(const FakeBuild&) = delete;
    ~FakeBuild() { qputenv("PATH", mPath); }

    /** Puts the stand-in zasm.bat, and a tasm.exe that is never run, into `tools`. */
    bool install(const QString& tools) {
        if (!write(QDir(tools).filePath(QStringLiteral("tasm.exe")), "MZ", false))
            return false;
#ifdef Q_OS_WIN
        // A bounded wait, so that a build given no go-ahead leaves no process behind; `cd`
        // prints the working folder whatever characters its name holds. The record is moved
        // into place whole.
        const QByteArray go = QFile::encodeName(QDir::toNativeSeparators(goAhead()));
        const QByteArray part =
            QFile::encodeName(QDir::toNativeSeparators(record() + QStringLiteral(".part")));
        const QByteArray done = QFile::encodeName(QDir::toNativeSeparators(record()));
        const QByteArray script = "@echo off\r\n"
                                  "set /a waited=0\r\n"
                                  ":wait\r\n"
                                  "if exist \"" +
                                  go +
                                  "\" goto record\r\n"
                                  "set /a waited+=1\r\n"
                                  "if %waited% lss 10000 goto wait\r\n"
                                  ":record\r\n"
                                  ">\"" +
                                  part +
                                  "\" cd\r\n"
                                  ":next\r\n"
                                  "if [%1]==[] goto done\r\n"
                                  ">>\"" +
                                  part +
                                  "\" echo.%1\r\n"
                                  "shift\r\n"
                                  "goto next\r\n"
                                  ":done\r\n"
                                  "move \"" +
                                  part + "\" \"" + done + "\" >nul\r\n";
        return write(QDir(tools).filePath(QStringLiteral("zasm.bat")), script, false);
#else
        const QByteArray script =
            "#!/bin/sh\n"
            "i=0\n"
            "while [ ! -e '" +
            QFile::encodeName(goAhead()) +
            "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
            "{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
            QFile::encodeName(record()) + ".part'\nmv '" + QFile::encodeName(record()) +
            ".part' '" + QFile::encodeName(record()) + "'\n";
        const QString bin = mRoot + QStringLiteral("/bin");
        if (!QDir().mkpath(bin) || !write(bin + QStringLiteral("/wine"), script, true) ||
            !write(QDir(tools).filePath(QStringLiteral("zasm.bat")), "@echo off\r\n", false))
            return false;
        qputenv("PATH", QFile::encodeName(bin) + ':' + mPath);
        return true;
#endif
    }

    /**
     * What the launcher is expected to have started for `baseName`, after the working folder:
     * Wine's arguments on Linux, zasm.bat's own parameters on Windows.
     */
    static QStringList expectedArguments(const QString& baseName) {
        QStringList arguments;
#ifndef Q_OS_WIN
        arguments = {QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("zasm.bat")};
#endif
        if (!baseName.isEmpty())
            arguments << baseName;
        return arguments;
    }

    /** Whether the build has recorded anything yet. */
    bool hasRecorded() const {
        return QFileInfo::exists(record());
    }

    /** Lets the build go on. */
    bool goOn() const {
        QFile file(goAhead());
        return file.open(QIODevice::WriteOnly);
    }

    /** The record: the working folder, canonical, then the arguments. */
    QStringList recorded() const {
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
        for (QString& line : lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        if (!lines.isEmpty())
            lines.first() =
                QFileInfo(QDir::fromNativeSeparators(lines.first())).canonicalFilePath();
        return lines;
    }

private:
    QString record() const {
        return mRoot + QStringLiteral("/record");
    }
    QString goAhead() const {
        return mRoot + QStringLiteral("/go");
    }

    static bool write(const QString& path, const QByteArray& bytes, bool executable) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            return false;
        file.close();
        return !executable ||
               file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ExeGroup | QFile::ExeOther);
    }

    QString mRoot;
    QByteArray mPath;
};

} // namespace krv::test
