// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

namespace krv {

/** The program's title: it names the program to the user and is the caption of its error boxes. */
inline const QString applicationTitle = QStringLiteral("KRV - Karvelin Level Editor");

/**
 * The palette of the program's windows from the application's palette `base`: their face is the
 * button face, which is the light grey of the default palette and dark in a dark colour scheme,
 * and their text keeps the scheme's colour for it.
 */
QPalette formPalette(const QPalette& base);

/**
 * The small sans serif font the windows are laid out for: 11 pixels high, narrow enough that every
 * caption fits the place the layout gives it.
 */
QFont windowFont();

/**
 * Makes the window font the application's: the main window, its menus and the small windows
 * laid out with it take it from there. Dialogs and the guide, which are read rather than laid out
 * to the pixel, keep the font the desktop gave the application. Called once, before any window.
 */
void installWindowFont();

/**
 * Sets the application's style: the platform's own, except that the arrow a menu bar shows when
 * its menus do not fit is drawn in the palette's colour instead of read from a picture. The menu
 * bar asks for that arrow when it is made, and the style would read it in a way that loads every
 * image format plugin installed, which costs start-up time and memory. Where the application's
 * palette is a dark colour scheme and the platform's style would draw controls light whatever the
 * palette says (Windows' own), the style is Fusion's, which draws them in the palette's colours.
 * In every style, a spin field's arrow held down repeats as the level arrows do, first after
 * 400 ms and then every 100 ms.
 * Call after the application object is made, in the palette the style is chosen for, and before
 * the first window.
 */
void installProgramStyle();

/** The arrow of a menu bar whose menus do not fit: two chevrons pointing right, or down. */
QIcon extensionArrowIcon(Qt::Orientation orientation);

} // namespace krv
