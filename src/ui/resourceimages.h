// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace krv {

/** Makes the images compiled into the program (":/krv/...") available; safe to call again. */
void loadResources();

/**
 * An image from the program's resources (":/krv/..."): a ".bmp" is read as a BMP, anything else
 * as a PNG, without trying other formats.
 */
QImage resourceImage(const QString& path);
QPixmap resourcePixmap(const QString& path);

/**
 * The program's logo in `color`: the image is one colour on a clear ground, so that it can
 * take the text colour of any scheme (black in the default palette, light in a dark one).
 */
QPixmap logoPixmap(const QColor& color);

/**
 * The program's icon, drawn at any size from the image nearest above it (32 or 256 pixels),
 * each image read when first drawn; it offers the window system its 32-pixel size alone.
 */
QIcon programIcon();

} // namespace krv
