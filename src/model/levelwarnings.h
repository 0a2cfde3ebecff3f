// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "level.h"

#include <QStringList>

namespace krv {

/**
 * What a level designer should know about `level` before a build, one text each: a level with no
 * brick to clear, a ball that starts outside the playing area. Empty for a level that is fine.
 */
QStringList levelWarnings(const Level& level);

} // namespace krv
