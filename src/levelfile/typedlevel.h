// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/level.h"

#include <QByteArray>

namespace krv {

/**
 * Reads one level as a person may type it in any text editor, token by token: an optional label
 * ("level3:", any name), then ten row lines of ".db" and four byte values, then the ball line of
 * ".db" and at least two values (the column and the row; the brick counts after them are counted
 * afresh and not read). Spaces and tabs may stand anywhere between the tokens, ".db" and the
 * digits in either case, ";" starts a comment, blank lines are passed over and the text after the
 * ball line is not read. A value is decimal, or hexadecimal after "$" or "0x"; a row byte's two
 * hex digits are the file digits of two neighbouring cells, the left one high. The ball keeps the
 * low byte of its values. Throws Error naming the line for anything else.
 */
Level parseTypedLevel(const QByteArray& text);

} // namespace krv
