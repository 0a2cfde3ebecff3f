// SPDX-License-Identifier: GPL-2.0-or-later
#include "terminationsignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <iterator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace krv {

#ifdef Q_OS_UNIX

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the handler to the event loop; -1 while no instance is installed.
int pipeEnds[2] = {-1, -1};
struct sigaction previousActions[std::size(handledSignals)];
struct sigaction previousAlarmAction;

// The first signal that asked the program to end; 0 before one. Lock-free, so that both handlers
// may use it.
std::atomic<int> endingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onEndingBoundReached(int) {
    // The program had its time to end in order: it ends now, as it would have had it finished.
    ::_exit(128 + endingSignal.load());
}

extern "C" void onTerminationSignal(int signal) {
    // write() and alarm() are async-signal-safe; errno is kept for the code the signal
    // interrupted. A full pipe already holds a request to end, so a lost byte loses nothing.
    const int savedErrno = errno;
    // The bound is armed here rather than in the event loop, which may be waiting on a disk.
    int none = 0;
    if (endingSignal.compare_exchange_strong(none, signal))
        ::alarm(TerminationSignals::endingBound);
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
    if (pipeEnds[0] >= 0) {
        qWarning("termination signals are already handled");
        return;
    }
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("termination signals cannot be handled: no pipe");
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    mNotifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(handledSignals); ++i)
        ::sigaction(handledSignals[i], &action, &previousActions[i]);
    action.sa_handler = onEndingBoundReached;
    ::sigaction(SIGALRM, &action, &previousAlarmAction);
}

TerminationSignals::~TerminationSignals() {
    if (!mNotifier)
        return;
    for (size_t i = 0; i < std::size(handledSignals); ++i)
        ::sigaction(handledSignals[i], &previousActions[i], nullptr);
    // Once armed, the bound holds through the rest of the end, whatever is destroyed first.
    if (endingSignal.load() == 0)
        ::sigaction(SIGALRM, &previousAlarmAction, nullptr);
    delete mNotifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::readPipe() {
    unsigned char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(pipeEnds[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT received(int(numbers[i]));
    }
}

#else

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::readPipe() {}

#endif

} // namespace krv
