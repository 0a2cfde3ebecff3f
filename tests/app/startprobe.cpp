// SPDX-License-Identifier: GPL-2.0-or-later
// Loaded into the editor through LD_PRELOAD to see what its start has loaded and made: when its
// main window (frmMain) is first exposed, it writes one line for each Qt plugin mapped into the
// process
// ("plugin <path>"), one for each font file mapped, which is each font loaded ("font <path>"),
// one for each top-level widget ("window <object name>"), one for each thread ("thread <name>"),
// one for each window shown with its frame and its screen's free area ("placed <name> x y width
// height on x y width height"), one for each window's file ("file <name> <path>"), one for each
// status line panel ("panel<n> <text>"), then "shown", and ends the process on the spot.

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

bool isFontFile(const std::string& path) {
    for (const char* suffix : {".ttf", ".otf", ".ttc", ".pfb", ".pfa"})
        if (path.size() > std::strlen(suffix) &&
            path.compare(path.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
            return true;
    return false;
}

void listMappedFiles() {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return;
    std::set<std::string> seen;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        const char* path = std::strchr(line, '/');
        if (!path)
            continue;
        std::string file(path);
        file.erase(file.find_last_not_of('\n') + 1);
        if (!seen.insert(file).second)
            continue;
        if (file.find("/plugins/") != std::string::npos)
            std::printf("plugin %s\n", file.c_str());
        else if (isFontFile(file))
            std::printf("font %s\n", file.c_str());
    }
    std::fclose(maps);
}

void listThreads() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        QFile name(tasks.filePath(id + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly))
            std::printf("thread %s\n", name.readAll().trimmed().constData());
    }
}

bool isMainWindow(const QObject* window) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [window](const QWidget* widget) {
        return widget->windowHandle() == window && widget->objectName() == QLatin1String("frmMain");
    });
}

class StartProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The progress window of a file read at start shows before the main window.
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed() && isMainWindow(watched)) {
            listMappedFiles();
            listThreads();
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (const QWidget* window : windows) {
                std::printf("window %s\n", qPrintable(window->objectName()));
                std::printf("file %s %s\n", qPrintable(window->objectName()),
                            qPrintable(window->windowFilePath()));
                for (const QLabel* label : window->findChildren<QLabel*>()) {
                    if (label->objectName().startsWith(QLatin1String("panel")))
                        std::printf("%s %s\n", qPrintable(label->objectName()),
                                    qPrintable(label->text()));
                }
                if (window->isVisible()) {
                    const QRect frame = window->frameGeometry();
                    const QRect area = window->screen()->availableGeometry();
                    std::printf("placed %s %d %d %d %d on %d %d %d %d\n",
                                qPrintable(window->objectName()), frame.x(), frame.y(),
                                frame.width(), frame.height(), area.x(), area.y(), area.width(),
                                area.height());
                }
            }
            std::printf("shown\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new StartProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
