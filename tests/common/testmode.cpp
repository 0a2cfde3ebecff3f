// SPDX-License-Identifier: GPL-2.0-or-later
// Linked into every test: Qt's standard paths point into Qt's test folders (~/.qttest on Linux)
// from before main() on, so that what a test's file dialogs, settings and data write never
// reaches the user's own configuration (the file dialogs' folder history in
// ~/.config/QtProject.conf, for one); the editor's own settings follow Qt's (UserSettings). On
// Windows, where Qt keeps settings in the registry, which the test mode does not redirect, each
// test process has a registry key of its own for its user's. A test that needs the real locations,
// or settings no other test process shares, turns the test mode off and points HOME and the XDG
// folders at a temporary one (temphome.h).

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>
#endif

namespace {

#ifdef Q_OS_WIN
/**
 * The test process's own HKEY_CURRENT_USER for as long as it runs: a key of its own,
 * HKEY_CURRENT_USER\Software\krv-tests\PID, onto which the system maps every use of the
 * user's key by this process, and which goes when the test ends. Qt keeps settings in the
 * registry whatever the test mode: the editor's (Software\krv\krv) and its own file dialogs'
 * history (Software\QtProject). They stay there, apart from the user's and from every other test
 * process's, as the settings of each test with a home of its own do on Linux. Programs the test
 * starts have the user's key as usual.
 */
class OwnUserRegistry {
public:
    OwnUserRegistry()
        : mPath(std::wstring(testsKey) + L"\\" + std::to_wstring(::GetCurrentProcessId())) {
        removeKeysOfEndedTests();
        // One an ended test left under this very number too.
        ::RegDeleteTreeW(HKEY_CURRENT_USER, mPath.c_str());
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, mPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &mKey, nullptr) != ERROR_SUCCESS ||
            ::RegOverridePredefKey(HKEY_CURRENT_USER, mKey) != ERROR_SUCCESS) {
            std::fputs("the test cannot have a registry key of its own\n", stderr);
            std::abort();
        }
    }

    ~OwnUserRegistry() {
        ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        ::RegCloseKey(mKey);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, mPath.c_str());
        // Those of the processes this test started and killed, too.
        removeKeysOfEndedTests();
        // Only once no other test has a key there.
        ::RegDeleteKeyW(HKEY_CURRENT_USER, testsKey);
    }

    OwnUserRegistry(const OwnUserRegistry&) = delete;
    OwnUserRegistry& operator=(const OwnUserRegistry&) = delete;

private:
    static constexpr const wchar_t* testsKey = L"Software\\krv-tests";

    /** Removes the keys that tests which were killed left, those whose process is gone. */
    static void removeKeysOfEndedTests() {
        HKEY tests = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, testsKey, 0, KEY_ALL_ACCESS, &tests) !=
            ERROR_SUCCESS)
            return;
        std::vector<std::wstring> ended;
        wchar_t name[64];
        for (DWORD k = 0;; ++k) {
            DWORD length = DWORD(std::size(name));
            if (::RegEnumKeyExW(tests, k, name, &length, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS)
                break;
            const DWORD pid = DWORD(std::wcstoul(name, nullptr, 10));
            const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
            if (process == nullptr || ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
                ended.emplace_back(name);
            if (process != nullptr)
                ::CloseHandle(process);
        }
        for (const std::wstring& key : ended)
            ::RegDeleteTreeW(tests, key.c_str());
        ::RegCloseKey(tests);
    }

    std::wstring mPath;
    HKEY mKey = nullptr;
};
#endif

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

    OwnUserRegistry mRegistry;
#endif
};

const TestMode testMode;

} // namespace
