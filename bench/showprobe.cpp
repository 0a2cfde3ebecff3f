// SPDX-License-Identifier: GPL-2.0-or-later
// Loaded into a program through LD_PRELOAD to time its start-up from outside, without a line of
// the program changed: when its first window is exposed on the screen, it writes "shown" to
// standard output, with its peak memory and processor time until then, and ends the process on the
// spot.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <sys/resource.h>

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
            // The peak of the resident memory so far, as the kernel counts it, on the same line.
            long peakKb = -1;
            if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
                char line[256];
                while (std::fgets(line, sizeof line, status))
                    if (std::sscanf(line, "VmHWM: %ld kB", &peakKb) == 1)
                        break;
                std::fclose(status);
            }
            // The processor time the process has used so far, in milliseconds, which a busy
            // machine disturbs much less than the time on the clock.
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            const double cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
            std::printf("shown %ld %.3f\n", peakKb, cpuMs);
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
