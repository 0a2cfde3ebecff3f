// SPDX-License-Identifier: GPL-2.0-or-later
// Loaded into the installed editor through LD_PRELOAD to see the user guide it shows: when its
// first window is exposed, it chooses Help, User Guide as the menu does and writes what the
// guide window then shows, and ends the process on the spot:
//   source <the address the guide was read from>
//   heading <the guide's first heading>
//   pictures <how many load> of <how many the guide shows>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

template <class T> T* findInWindows(const QString& name) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* found = qobject_cast<T*>(window); found && window->objectName() == name)
            return found;
        if (auto* found = window->findChild<T*>(name))
            return found;
    }
    return nullptr;
}

bool loads(const QVariant& resource) {
    if (resource.canConvert<QPixmap>() && !resource.value<QPixmap>().isNull())
        return true;
    if (resource.canConvert<QImage>() && !resource.value<QImage>().isNull())
        return true;
    return !QImage::fromData(resource.toByteArray()).isNull();
}

void reportGuide() {
    auto* userGuide = findInWindows<QAction>(QStringLiteral("UserGuide1"));
    if (!userGuide) {
        std::printf("no Help, User Guide\n");
        std::fflush(stdout);
        std::_Exit(1);
    }
    userGuide->trigger();
    auto* text = findInWindows<QTextBrowser>(QStringLiteral("guideText"));
    if (!text) {
        std::printf("no guide window\n");
        std::fflush(stdout);
        std::_Exit(1);
    }
    const QTextDocument* document = text->document();
    std::printf("source %s\n", qPrintable(text->source().toString()));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            std::printf("heading %s\n", qPrintable(block.text()));
            break;
        }
    }
    int pictures = 0;
    int loaded = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            ++pictures;
            const QUrl name(format.toImageFormat().name());
            if (loads(document->resource(QTextDocument::ImageResource, name)))
                ++loaded;
        }
    }
    std::printf("pictures %d of %d\n", loaded, pictures);
    std::fflush(stdout);
    std::_Exit(0);
}

class GuideProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!mAsked && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            mAsked = true;
            // Once the window that is being shown has finished showing.
            QTimer::singleShot(0, this, &reportGuide);
        }
        return false;
    }

private:
    bool mAsked = false;
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new GuideProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
