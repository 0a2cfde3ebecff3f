// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace krv::test {

/**
 * Answers the real modal boxes and dialogs opened while it lives, for the tests of the boxes
 * themselves. A window that becomes modal is taken up as soon as its own event loop runs: it is
 * recorded in `seen` (see describe()) and handed to the next of `handlers`. A box that no handler
 * is left for is counted in `unexpected` and rejected, so that a test fails instead of waiting
 * forever. A box that is hidden and shown again is answered again.
 */
class ModalBoxes : public QObject {
public:
    using Handler = std::function<void(QWidget*)>;

    QList<Handler> handlers;
    QStringList seen;
    int unexpected = 0;

    ModalBoxes() { qApp->installEventFilter(this); }
    ~ModalBoxes() override { qApp->removeEventFilter(this); }
    ModalBoxes(const ModalBoxes&) = delete;
    ModalBoxes& operator=(const ModalBoxes&) = delete;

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
        // A dialog's exec() shows it and then runs its loop: what is queued at the show runs in
        // that loop, with the box up.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal())
                QTimer::singleShot(0, this,
                                   [this, box = QPointer<QWidget>(widget)] { answer(box); });
        }
        // A box kept and shown again is a new box to answer.
        if (event->type() == QEvent::Hide && watched == mLast)
            mLast = nullptr;
        return QObject::eventFilter(watched, event);
    }

private:
    void answer(const QPointer<QWidget>& box) {
        if (!box || !box->isVisible() || box == mLast)
            return;
        // Keys and mnemonics reach a box only once it is the active window.
        if (!box->isActiveWindow() && !QTest::qWaitForWindowActive(box))
            qWarning("the modal box did not become active");
        if (!box)
            return;
        mLast = box;
        seen << describe(box);
        if (!handlers.isEmpty()) {
            handlers.takeFirst()(box);
            return;
        }
        ++unexpected;
        if (auto* dialog = qobject_cast<QDialog*>(box.data()))
            dialog->reject();
        else
            box->close();
    }

    QPointer<QWidget> mLast;
};

} // namespace krv::test
