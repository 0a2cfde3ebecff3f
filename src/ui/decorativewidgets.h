// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace krv {

/**
 * Marks `widget` as decoration only (a frame drawn around a group, a logo, a caption that its
 * neighbour's name already says): a screen reader is not given it, so that it hears what can be
 * read or used, and nothing else. Works for the children of a container given to
 * hideDecorativeChildren().
 */
void markDecorative(QWidget* widget);

/**
 * Leaves the decorative children of `container` out of its accessible children. Called before
 * anything asks for the container's accessible interface (setting its accessible name does).
 */
void hideDecorativeChildren(QWidget* container);

} // namespace krv
