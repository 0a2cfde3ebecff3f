// SPDX-License-Identifier: GPL-2.0-or-later
#include "activity.h"

namespace krv {

// Each scope emits true when constructed and false when destroyed, and with a null Activity does
// nothing. Scopes are not counted, so an inner one ending reports false while an outer one still
// lasts.
Activity::BusyScope::BusyScope(Activity* activity)
    : mActivity(activity) {
    if (mActivity)
        Q_EMIT mActivity->busyChanged(true);
}

Activity::BusyScope::~BusyScope() {
    if (mActivity)
        Q_EMIT mActivity->busyChanged(false);
}

Activity::ReadingScope::ReadingScope(Activity* activity)
    : mActivity(activity) {
    if (mActivity)
        Q_EMIT mActivity->readingChanged(true);
}

Activity::ReadingScope::~ReadingScope() {
    if (mActivity)
        Q_EMIT mActivity->readingChanged(false);
}

void Activity::ReadingScope::progress(int level, int count) {
    if (mActivity)
        Q_EMIT mActivity->readingProgress(level, count);
}

} // namespace krv
