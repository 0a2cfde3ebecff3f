// SPDX-License-Identifier: GPL-2.0-or-later
// Linked into every test: Qt's standard paths point into ~/.qttest from before main() on, so that
// what a test's file dialogs, settings and data write never reaches the user's own configuration
// (the file dialogs' folder history in ~/.config/QtProject.conf, for one). A test that needs the
// real locations turns the test mode off and points HOME and the XDG folders at a temporary one.

#include <QStandardPaths>

namespace {

struct TestMode {
    TestMode() { QStandardPaths::setTestModeEnabled(true); }
};

const TestMode testMode;

} // namespace
