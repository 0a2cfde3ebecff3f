// SPDX-License-Identifier: GPL-2.0-or-later
#include "backgroundwork.h"

#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <thread>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace krv {

bool BackgroundWork::run(const Work& work, const Progress& progress) {
    BackgroundWork shared;
    std::exception_ptr failure;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollInterval);
    const auto tellProgress = [&] {
        if (const std::optional<std::pair<int, int>> told = shared.takeProgress(); told && progress)
            progress(told->first, told->second);
    };
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        tellProgress();
        if (shared.finished())
            loop.quit();
    });

    std::thread worker([&] {
#if defined(__linux__)
        // The name the system shows for the thread, as for the threads Qt starts.
        pthread_setname_np(pthread_self(), "background work");
#endif
        try {
            work(shared);
        } catch (...) {
            failure = std::current_exception();
        }
        shared.finish();
    });
    poll.start();
    loop.exec();
    // The loop also ends when every event loop is told to end (QCoreApplication::exit): the work
    // stops at its next step, and is waited for.
    const bool ended = shared.finished();
    if (!ended)
        shared.requestStop();
    worker.join();
    poll.stop();
    tellProgress();
    if (failure)
        std::rethrow_exception(failure);
    return ended;
}

void BackgroundWork::progress(int done, int count) {
    const std::scoped_lock lock(mMutex);
    mProgress = std::pair(done, count);
}

bool BackgroundWork::stopRequested() const {
    const std::scoped_lock lock(mMutex);
    return mStopRequested;
}

std::optional<std::pair<int, int>> BackgroundWork::takeProgress() {
    const std::scoped_lock lock(mMutex);
    return std::exchange(mProgress, std::nullopt);
}

void BackgroundWork::requestStop() {
    const std::scoped_lock lock(mMutex);
    mStopRequested = true;
}

void BackgroundWork::finish() {
    const std::scoped_lock lock(mMutex);
    mFinished = true;
}

bool BackgroundWork::finished() const {
    const std::scoped_lock lock(mMutex);
    return mFinished;
}

} // namespace krv
