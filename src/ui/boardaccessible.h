// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace krv {

/**
 * Makes every BoardView a table for screen readers: 10 rows and 8 columns, each cell named by its
 * row, column and kind ("Row 3, column 5: Lock"), focused where the keyboard cursor is and selected
 * inside the rectangle being stretched. Safe to call again.
 */
void installBoardAccessibility();

} // namespace krv
