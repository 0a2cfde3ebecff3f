// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace krv {

/**
 * What a command is doing, for the views: the hourglass while a file is saved, the progress
 * window while one is read, and the message a command ends with ("file saved"). The scopes give
 * the hourglass and the window back on every way out, a failure included.
 */
class Activity : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /** The hourglass while it lasts. */
    class BusyScope {
    public:
        explicit BusyScope(Activity* activity);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Activity* mActivity;
    };

    /** The progress window while it lasts. */
    class ReadingScope {
    public:
        explicit ReadingScope(Activity* activity);
        ~ReadingScope();
        ReadingScope(const ReadingScope&) = delete;
        ReadingScope& operator=(const ReadingScope&) = delete;
        /** Reports that level `level` (from 1) of `count` is being read. */
        void progress(int level, int count);

    private:
        Activity* mActivity;
    };

    /**
     * Tells the views what a command or an edit did; the window shows the last message. This is
     * the one way onto the status line's message.
     */
    void announce(const QString& text) {
        mLastMessage = text;
        Q_EMIT message(text);
    }
    /** The message announced last, which the status line shows. */
    const QString& lastMessage() const { return mLastMessage; }

Q_SIGNALS:
    void message(const QString& text);
    void busyChanged(bool busy);
    void readingChanged(bool reading);
    void readingProgress(int level, int count);

private:
    QString mLastMessage;
};

} // namespace krv
