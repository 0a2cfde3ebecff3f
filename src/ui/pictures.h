// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace krv {

/** Makes the pictures compiled into the program (":/krv/...") available; safe to call again. */
void loadResources();

/**
 * A picture from the program's resources (":/krv/..."): a ".bmp" is read as a BMP, anything else
 * as a PNG, without trying other formats.
 */
QImage resourceImage(const QString& path);
QPixmap resourcePicture(const QString& path);

/**
 * The program's logo in `color`: the picture is one colour on a clear ground, so that it can
 * take the text colour of any scheme (black in the default palette, light in a dark one).
 */
QPixmap logoPicture(const QColor& color);

/**
 * The program's icon, drawn at any size from the picture nearest above it (32 or 256 pixels),
 * each picture read when first drawn; it offers the window system its 32-pixel size alone.
 */
QIcon programIcon();

} // namespace krv
