// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>

namespace krv {

/** The brick images are square, this many pixels across. */
inline constexpr int brickImageSize = 32;

/**
 * Brick image `image` (0..13, in palette order) from the program's resources, 32 x 32 with
 * transparency, premultiplied. The sheet ":/krv/bricks.bmp" holds them all, stacked top to
 * bottom. Safe on any thread: level pictures are painted off the window's thread too.
 */
QImage brickImage(int image);

/** brickImage() as a pixmap, for the widgets; on the window's thread only, as every pixmap. */
QPixmap brickPixmap(int image);

} // namespace krv
