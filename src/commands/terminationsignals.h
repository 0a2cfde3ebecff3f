// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace krv {

/**
 * Turns the signals that ask a program to end (SIGTERM at a shutdown or logout, SIGHUP when its
 * terminal closes, SIGINT for Ctrl+C) into a Qt signal on the user-interface thread, so that the
 * editor can put its work in safety before it ends. The handler only writes the signal's number
 * to a pipe, which is all that is safe to do there; a socket notifier on the pipe's other end
 * does the rest in the event loop.
 *
 * One instance at a time; it installs its handlers when made and puts the previous ones back when
 * destroyed. Where there are no such signals it does nothing.
 */
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

Q_SIGNALS:
    /** The program was asked to end by `signal` (SIGTERM, SIGHUP or SIGINT). */
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier* mNotifier = nullptr;
};

} // namespace krv
