// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace krv {

/** The program's title: it names the program to the user and is the caption of its error boxes. */
inline const QString ApplicationTitle = QStringLiteral("KRV - Karvelin Level Editor");

/** The light grey of the editor's windows and of the board background (192, 192, 192). */
QColor FormColor();

/**
 * The small sans serif font the windows are laid out for: 11 pixels high, narrow enough that every
 * caption fits the place the layout gives it.
 */
QFont WindowFont();

/** Makes the pictures compiled into the program (":/krv/...") available; safe to call again. */
void LoadResources();

/** Brick picture `image` (0..13, in palette order) from the program's resources, 32 x 32 with
 * transparency. */
QPixmap BrickPicture(int image);

/** The program's icon, in the sizes it comes in. */
QIcon ProgramIcon();

} // namespace krv
