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
 * The end is bounded: the first such signal also arms a timer in the handler itself, so that the
 * program ends endingBound seconds later, with 128 + the signal, whatever its threads are waiting
 * for by then (a disk that takes long to answer or never does, a picture export). What was written
 * through the safe save by then stays whole: a file is either the old one or the new one.
 *
 * One instance at a time; it installs its handlers when made and puts the previous ones back when
 * destroyed, except the bound's once it is armed, which holds until the program has ended. Where
 * there are no such signals it does nothing.
 */
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    /**
     * How long the program may take to end once asked, in seconds: well within what a desktop
     * waits before it kills a program that does not end (at least 5 s), with time to spare for
     * the end itself.
     */
    static constexpr unsigned endingBound = 4;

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
