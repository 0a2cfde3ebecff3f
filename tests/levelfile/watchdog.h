// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace krv::test {

/**
 * Ends the process, naming the input, when one input has been read for longer than `limit`: a
 * reader that never returns would otherwise only meet the test runner's timeout, minutes later
 * and without a word about what it was reading.
 */
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit = std::chrono::seconds(20))
        : mLimit(limit)
        , mThread([this] { watch(); }) {}

    ~Watchdog() {
        {
            const std::lock_guard lock(mMutex);
            mQuit = true;
        }
        mWake.notify_one();
        mThread.join();
    }

    void start(const QByteArray& input) {
        const std::lock_guard lock(mMutex);
        mInput = input;
        mStarted = std::chrono::steady_clock::now();
        mBusy = true;
    }

    void stop() {
        const std::lock_guard lock(mMutex);
        mBusy = false;
    }

private:
    void watch() {
        std::unique_lock lock(mMutex);
        while (!mQuit) {
            mWake.wait_for(lock, std::chrono::milliseconds(200));
            if (mBusy && std::chrono::steady_clock::now() - mStarted > mLimit) {
                std::fprintf(stderr, "FAIL: the reader hangs on this input (base64): %s\n",
                             mInput.toBase64().constData());
                std::abort();
            }
        }
    }

    const std::chrono::seconds mLimit;
    std::mutex mMutex;
    std::condition_variable mWake;
    QByteArray mInput;
    std::chrono::steady_clock::time_point mStarted;
    bool mBusy = false;
    bool mQuit = false;
    std::thread mThread;
};

} // namespace krv::test
