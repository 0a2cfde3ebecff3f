// SPDX-License-Identifier: GPL-2.0-or-later
// Linked into every test: Qt's standard paths point into ~/.qttest from before main() on, so that
// what a test's file dialogs, settings and data write never reaches the user's own configuration
// (the file dialogs' folder history in ~/.config/QtProject.conf, for one). A test that needs the
// real locations turns the test mode off and points HOME and the XDG folders at a temporary one.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

struct TestMode {
    TestMode() {
#ifdef Q_OS_WIN
        passQtVariables();
#endif
        QStandardPaths::setTestModeEnabled(true);
    }

#ifdef Q_OS_WIN
    /**
     * Wine hands a Windows program no variable of the Linux environment whose name begins with
     * "QT_", so the tests run under Wine are given Qt's variables as KRV_TEST_QT_... (see
     * tests/CMakeLists.txt). They are put back under their own names before Qt reads them, and
     * programs the test starts inherit them.
     */
    static void passQtVariables() {
        const QString prefix = QStringLiteral("KRV_TEST_");
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            if (name.startsWith(prefix + QStringLiteral("QT_")))
                qputenv(name.mid(prefix.size()).toLatin1(), environment.value(name).toLocal8Bit());
        }
    }
#endif
};

const TestMode testMode;

} // namespace
