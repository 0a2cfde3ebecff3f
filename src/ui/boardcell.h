// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardgeometry.h"
#include "uistyle.h"

#include <QPixmap>
#include <QWidget>

namespace krv {

/**
 * One cell of the board, 32 x 16 pixels, named "dia" with its row digit (0..9) and column digit
 * (1..8). It shows the middle band of a 32 x 32 brick picture, where the brick is drawn, over
 * whatever lies beneath. The mouse on the cells is BoardInput's.
 */
class BoardCell : public QWidget {
    Q_OBJECT

public:
    BoardCell(int row, int column, QWidget* parent = nullptr);

    static constexpr int Width = CellWidth;
    static constexpr int Height = CellHeight;
    /** Neighbouring cells stand 30 pixels apart across and 15 down, overlapping by 2 and 1. */
    static constexpr int PitchX = CellPitchX;
    static constexpr int PitchY = CellPitchY;

    /** Shows picture `image` (0..13, as the palette orders them). */
    void setImage(int image);
    /** The picture shown, or -1 before any. */
    int image() const { return mImage; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mImage = -1;
    QPixmap mPicture;
};

} // namespace krv
