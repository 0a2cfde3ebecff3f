// SPDX-License-Identifier: GPL-2.0-or-later
// Loaded into a program through LD_PRELOAD to time its start-up from outside, without a line of
// the program changed: when its first window is exposed on the screen, it writes "shown" to
// standard output and ends the process on the spot.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

class ShowProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ShowProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
