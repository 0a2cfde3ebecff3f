// SPDX-License-Identifier: GPL-2.0-or-later
#include "systemlauncher.h"

#include "model/error.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <shellapi.h>
#else
#include <QProcess>
#include <QStandardPaths>
#endif

namespace krv {

namespace {

// Starts the build script through the operating system and turns a failure to start into an Error
// with a translated message. startBuild() first passes the base name to checkBaseName(), which
// throws before any process exists, then hands name and folder to the Windows shell, or to Wine
// elsewhere. Neither branch waits for the build, so a normal return means that it was started, not
// that it succeeded.
void checkBaseName(const QString& baseName) {
    // A null character means that the name is acceptable. Whitespace of any kind, a tab for
    // instance, appears in the message as a plain space.
    if (const QChar c = characterZasmCannotTake(baseName); !c.isNull()) {
        throw Error(
            QCoreApplication::translate("SystemLauncher",
                                        "Cannot start zasm for \"%1\": zasm.bat cannot take a name "
                                        "holding \"%2\"; rename the level file")
                .arg(escapeForMessage(baseName),
                     c.isSpace() ? QStringLiteral(" ") : escapeForMessage(QString(c))));
    }
}

#ifdef Q_OS_WIN
QString shellError(INT_PTR code) {
    switch (code) {
    case 0:
    case SE_ERR_OOM:
        return QCoreApplication::translate("SystemLauncher",
                                           "the system is out of memory or resources");
    case SE_ERR_FNF:
        return QCoreApplication::translate("SystemLauncher", "zasm was not found");
    case SE_ERR_PNF:
        return QCoreApplication::translate("SystemLauncher", "the folder was not found");
    case SE_ERR_ACCESSDENIED:
        return QCoreApplication::translate("SystemLauncher", "access was denied");
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE:
        return QCoreApplication::translate("SystemLauncher", "no program is associated with it");
    default:
        return QCoreApplication::translate("SystemLauncher", "the shell refused (error %1)")
            .arg(code);
    }
}
#endif

} // namespace

void SystemLauncher::startBuild(const QString& appDir, const QString& baseName) {
    checkBaseName(baseName);
    // This becomes the working directory of the new process; the Wine branch names zasm.bat
    // without a path and relies on it.
    const QString folder = QDir::toNativeSeparators(QDir(appDir).absolutePath());

#ifdef Q_OS_WIN
    const QString zasm = QDir::toNativeSeparators(QDir(appDir).filePath(QStringLiteral("zasm")));
    // The UTF-16 pointers belong to the three strings, which outlive the call. The returned handle
    // is really a status number, hence the cast to an integer.
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        reinterpret_cast<HWND>(mWindow), L"open", reinterpret_cast<const wchar_t*>(zasm.utf16()),
        reinterpret_cast<const wchar_t*>(baseName.utf16()),
        reinterpret_cast<const wchar_t*>(folder.utf16()), SW_SHOW));
    // The shell reports success with a value above 32.
    if (result <= 32)
        throw Error(QCoreApplication::translate("SystemLauncher", "Cannot start %1: %2")
                        .arg(zasm, shellError(result)));
#else
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty()) {
        throw Error(QCoreApplication::translate(
            "SystemLauncher", "Cannot start zasm.bat: Wine is not installed on this system "
                              "(no \"wine\" program on the PATH), and the DevPac83 tools "
                              "need it to run"));
    }
    QStringList arguments = {QStringLiteral("cmd"), QStringLiteral("/c"),
                             QStringLiteral("zasm.bat")};
    // An empty base name adds no argument at all; appending it would pass zasm.bat an empty one.
    if (!baseName.isEmpty())
        arguments << baseName;
    // False only when Wine itself cannot be started; an error inside zasm.bat is not seen here.
    if (!QProcess::startDetached(wine, arguments, folder))
        throw Error(QCoreApplication::translate("SystemLauncher", "Cannot start %1 in %2")
                        .arg(wine, folder));
#endif
}

} // namespace krv
