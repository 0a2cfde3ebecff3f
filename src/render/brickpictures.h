// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPixmap>

namespace krv {

/** The brick pictures are square, this many pixels across. */
inline constexpr int brickPictureSize = 32;

/**
 * Brick picture `image` (0..13, in palette order) from the program's resources, 32 x 32 with
 * transparency. The sheet ":/krv/bricks.bmp" holds them all, stacked top to bottom.
 */
QPixmap brickPicture(int image);

} // namespace krv
