// SPDX-License-Identifier: GPL-2.0-or-later
#include "filedrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QWidget>

namespace krv {

// Turns a drop on a window into a call of mOpen with the file's path. The constructor lets the
// window accept drops and filters its events; eventFilter() then puts the drag's data to
// droppedFile() at each step and again at the drop, so all of them follow one rule.
FileDrop::FileDrop(QObject* window, std::function<void(const QString&)> open)
    : QObject(window)
    , mOpen(std::move(open)) {
    if (auto* widget = qobject_cast<QWidget*>(window))
        widget->setAcceptDrops(true);
    window->installEventFilter(this);
}

QString FileDrop::droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    // A folder or a path that no longer exists gives an empty string, which eventFilter() takes as
    // a refusal.
    return QFileInfo(path).isFile() ? path : QString();
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!droppedFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            mOpen(path);
        }
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace krv
