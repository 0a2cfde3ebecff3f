// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace krv {

/**
 * Work that takes long, writing many files, done on a thread of its own while the window's thread
 * waits for it with its event loop turning: the windows keep painting and the timers keep firing.
 * What the work needs is handed to it before it starts and left alone by the window's thread until
 * it ends; it touches none of the window's thread's objects. The caller keeps the user's input
 * out meanwhile (the progress window is modal).
 *
 * The work tells through this object how far it has got, and hears whether to stop early; the
 * window's thread takes the newest progress every pollInterval. The hand-off is the standard
 * library's, as the recovery copy's is, so that ThreadSanitizer sees every step of it.
 */
class BackgroundWork {
public:
    using Work = std::function<void(BackgroundWork&)>;
    using Progress = std::function<void(int done, int count)>;

    /** How often the window's thread looks at the work's progress, in milliseconds. */
    static constexpr int pollInterval = 20;

    /**
     * Runs `work` on a thread of its own and returns once it has ended, the event loop of the
     * calling thread running meanwhile. `progress`, on the calling thread, hears of the newest
     * progress the work told of, the last one included. A failure the work throws is thrown
     * again here. Returns false when the event loops were told to end before the work did (the
     * program is ending): the work was then asked to stop early, and has.
     */
    static bool run(const Work& work, const Progress& progress);

    /** On the work's thread: `done` of `count` steps are done. */
    void progress(int done, int count);
    /** On the work's thread: whether to stop at the next step, as the program is ending. */
    bool stopRequested() const;

private:
    BackgroundWork() = default;

    /** On the window's thread: the progress told since the last look, if any. */
    std::optional<std::pair<int, int>> takeProgress();
    void requestStop();
    void finish();
    bool finished() const;

    mutable std::mutex mMutex;
    std::optional<std::pair<int, int>> mProgress;
    bool mStopRequested = false;
    bool mFinished = false;
};

} // namespace krv
