// SPDX-License-Identifier: GPL-2.0-or-later
#include "systemlauncher.h"

#include "buildcommands.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QDir>

#include <string>

#include <qt_windows.h>

namespace krv {

namespace {

QString cannotStart(const QString& program, const QString& folder, const QString& why) {
    return QCoreApplication::translate("krv::SystemLauncher", "Cannot start %1 in %2: %3")
        .arg(pathForMessage(program), pathForMessage(folder), why);
}

/**
 * The system's own cmd.exe, by its full path: a program named by its bare name would be looked
 * for in the editor's folder and the working folder first, where any cmd.exe would run instead.
 */
QString systemCommandProcessor(const QString& folder) {
    const UINT size = GetSystemDirectoryW(nullptr, 0);
    std::wstring system(size, L'\0');
    const UINT length = size == 0 ? 0 : GetSystemDirectoryW(system.data(), size);
    if (length == 0 || length >= size) {
        const DWORD code = GetLastError();
        throw Error(cannotStart(QStringLiteral("cmd.exe"), folder, qt_error_string(int(code))));
    }
    system.resize(length);
    return QDir::toNativeSeparators(
        QDir(QString::fromStdWString(system)).filePath(QStringLiteral("cmd.exe")));
}

} // namespace

// The shell would open "zasm" by whatever an extensionless name finds, if anything; cmd runs the
// batch file itself, as Wine's cmd does elsewhere. CreateProcessW rather than QProcess: a
// detached QProcess of a program without a console starts its child without a window, and hands
// it the editor's standard handles, where the build's console must be shown as its own.
void SystemLauncher::startZasm(const QString& folder, const QString& baseName) {
    const QString cmd = systemCommandProcessor(folder);

    // cmd parses its own command line, so it is written as cmd reads it rather than quoted by
    // the rules of C programs: the base name holds nothing that cmd splits, chains or expands
    // on, and so reaches the batch file as its one parameter, exactly. The first word is the
    // program's own name, which cmd passes over; /d keeps an AutoRun command of the user's from
    // running first, which might leave the working folder.
    QString commandLine = QStringLiteral("cmd.exe /d /c ") + zasmFileName;
    if (!baseName.isEmpty())
        commandLine += u' ' + baseName;
    // CreateProcessW may write into the command line it is given.
    std::wstring writableLine = commandLine.toStdWString();

    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION started = {};
    const std::wstring program = cmd.toStdWString();
    const std::wstring workingFolder = folder.toStdWString();
    if (!CreateProcessW(program.c_str(), writableLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE, nullptr, workingFolder.c_str(), &startup, &started)) {
        // Read before anything else can set the thread's last error anew.
        const DWORD code = GetLastError();
        throw Error(cannotStart(cmd, folder, qt_error_string(int(code))));
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

} // namespace krv
