// SPDX-License-Identifier: GPL-2.0-or-later
// A Qt plugin that the editor loads when started with "-plugin krvwindowprobe", on any platform:
// when its main window (frmMain) is first exposed, it writes in UTF-8 one line for each top-level
// widget's file
// ("file <object name> <path>") and one for each status line panel ("panel<n> <text>"), then
// "shown", and ends the process on the spot. Qt looks for it in the "generic" folder beside the
// program.

#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void writeLine(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

class WindowProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !watched->isWindowType() ||
            !static_cast<QWindow*>(watched)->isExposed())
            return false;
        // The progress window of a file read at start comes and goes before it.
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool mainWindow =
            std::any_of(windows.begin(), windows.end(), [watched](const QWidget* widget) {
                return widget->windowHandle() == watched &&
                       widget->objectName() == QLatin1String("frmMain");
            });
        if (!mainWindow)
            return false;
        for (const QWidget* window : windows) {
            writeLine(
                QStringLiteral("file %1 %2").arg(window->objectName(), window->windowFilePath()));
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (label->objectName().startsWith(QLatin1String("panel")))
                    writeLine(label->objectName() + QLatin1Char(' ') + label->text());
            }
        }
        writeLine(QStringLiteral("shown"));
        std::fflush(stdout);
        std::_Exit(0);
    }
};

} // namespace

class WindowProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "windowprobe.json")

public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("krvwindowprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // The application keeps the plugin's object and deletes it when it ends.
        auto* probe = new WindowProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "windowprobe.moc"
