// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace krv::test {

/**
 * Answers the modal boxes and dialogs that an action opens, for tests that drive the real window.
 * While it lives, it looks for a new modal widget every few milliseconds, records it in `seen`
 * (see describe()) and hands it to the next of `handlers`. A box that no handler is left for is
 * counted in `unexpected` and rejected, so that a test fails instead of waiting forever.
 */
class ModalWatcher : public QObject {
public:
    using Handler = std::function<void(QWidget*)>;

    QList<Handler> handlers;
    QStringList seen;
    int unexpected = 0;

    ModalWatcher() {
        connect(&mTimer, &QTimer::timeout, this, &ModalWatcher::look);
        mTimer.start(10);
    }

    /** "caption|text|icon" for a message box, "caption" for any other modal widget. */
    static QString describe(QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            return QStringLiteral("%1|%2|%3")
                .arg(box->windowTitle(), box->text())
                .arg(int(box->icon()));
        }
        return widget->windowTitle();
    }

    /** The button of message box `widget` whose text is `text`, or null. */
    static QAbstractButton* button(QWidget* widget, const QString& text) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return nullptr;
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* b : buttons) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == mLast) {
            watched->removeEventFilter(this);
            mLast = nullptr;
            mWaiting = nullptr;
        }
        return false;
    }

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == mLast)
            return;
        // Keys and mnemonics reach a box only once it is the active window; on a busy machine
        // that can take a moment after it appears.
        if (modal != mWaiting) {
            mWaiting = modal;
            mWaited.start();
        }
        if (!modal->isActiveWindow() && mWaited.elapsed() < 2000)
            return;
        mLast = modal;
        // A dialog kept for later opens again as the same widget: once hidden it counts as new.
        modal->installEventFilter(this);
        seen << describe(modal);
        if (!handlers.isEmpty()) {
            handlers.takeFirst()(modal);
            return;
        }
        ++unexpected;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer mTimer;
    QPointer<QWidget> mLast;
    QPointer<QWidget> mWaiting;
    QElapsedTimer mWaited;
};

} // namespace krv::test
