// SPDX-License-Identifier: GPL-2.0-or-later
// Work on a thread of its own while the calling thread's event loop turns: its progress, its
// failures and its early end when the program ends.
#include "commands/backgroundwork.h"
#include "model/error.h"
#include "testfiles.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace krv;

namespace {

/** Long enough for any machine, so that a test that fails ends instead of hanging. */
constexpr std::chrono::seconds patience(30);

/** Something one thread waits for until another says it has happened. */
class Signal {
public:
    void give() {
        {
            const std::scoped_lock lock(mMutex);
            mGiven = true;
        }
        mChanged.notify_all();
    }
    /** Waits for it; false when it did not come within `patience`. */
    bool wait() {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, patience, [this] { return mGiven; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mGiven = false;
};

} // namespace

class TestBackgroundWork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eventLoopTurnsWhileItWorks();
    void progressOnTheCallingThread();
    void failureThrownOnTheCallingThread();
    void stopsWhenTheProgramEnds();
};

// The work waits for a timer of the calling thread to fire: it can only end because the event
// loop turns while it runs.
void TestBackgroundWork::eventLoopTurnsWhileItWorks() {
    Signal timerFired;
    bool waited = false;
    std::thread::id workThread;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [&] { timerFired.give(); });
    timer.start(0);
    const bool ended = BackgroundWork::run(
        [&](BackgroundWork&) {
            workThread = std::this_thread::get_id();
            waited = timerFired.wait();
        },
        {});
    QVERIFY(ended);
    QVERIFY2(waited, "the timer did not fire while the work ran");
    QVERIFY(workThread != std::this_thread::get_id());
}

// Progress is told on the calling thread, the last step always among it; steps told faster than
// the calling thread looks may be passed over, but never told out of order.
void TestBackgroundWork::progressOnTheCallingThread() {
    constexpr int count = 200;
    QList<int> told;
    bool onCallingThread = true;
    const std::thread::id caller = std::this_thread::get_id();
    const bool ended = BackgroundWork::run(
        [](BackgroundWork& work) {
            for (int done = 1; done <= count; ++done) {
                work.progress(done, count);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        },
        [&](int done, int of) {
            onCallingThread = onCallingThread && std::this_thread::get_id() == caller;
            QCOMPARE(of, count);
            told << done;
        });
    QVERIFY(ended);
    QVERIFY(onCallingThread);
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.last(), count);
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QCOMPARE(std::adjacent_find(told.begin(), told.end()), told.end());
}

void TestBackgroundWork::failureThrownOnTheCallingThread() {
    QList<int> told;
    try {
        BackgroundWork::run(
            [](BackgroundWork& work) {
                work.progress(1, 3);
                throw Error(QStringLiteral("File access denied"));
            },
            [&](int done, int) { told << done; });
        QFAIL("the failure was not thrown");
    } catch (const Error& error) {
        QCOMPARE(error.text(), QStringLiteral("File access denied"));
    }
    // What was done before the failure is told.
    QCOMPARE(told, QList<int>{1});
}

// A termination signal ends every event loop (QCoreApplication::exit): the work is asked to stop,
// is waited for, and the run says it did not end on its own.
void TestBackgroundWork::stopsWhenTheProgramEnds() {
    Signal started;
    bool stopped = false;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [&] {
        if (started.wait())
            QCoreApplication::exit(128 + 15);
    });
    timer.start(0);
    const bool ended = BackgroundWork::run(
        [&](BackgroundWork& work) {
            started.give();
            const auto giveUp = std::chrono::steady_clock::now() + patience;
            while (!work.stopRequested() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped = work.stopRequested();
        },
        {});
    QVERIFY(!ended);
    QVERIFY(stopped);
    // Every event loop started from now on would end at once, until the application's own loop
    // has run once.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "tst_backgroundwork.moc"
