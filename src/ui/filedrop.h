// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QMimeData;

namespace krv {

/**
 * Takes a file dropped on the window it watches: a drag that carries one regular local file is
 * accepted, and dropping it hands the file's path on; any other drag is refused.
 */
class FileDrop : public QObject {
    Q_OBJECT

public:
    /** Watches `window`; `open` gets the path of each file dropped. */
    FileDrop(QObject* window, std::function<void(const QString&)> open);

    /** The one regular file that `data` carries from a drag; empty for anything else. */
    static QString droppedFile(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> mOpen;
};

} // namespace krv
