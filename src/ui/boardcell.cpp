// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardcell.h"

#include "uistyle.h"

#include <QPainter>

namespace krv {

BoardCell::BoardCell(int row, int column, QWidget* parent)
    : QWidget(parent) {
    // Row 3, column 4 becomes dia35: the row counts from 0 and the name's column from 1.
    setObjectName(QStringLiteral("dia%1%2").arg(row).arg(column + 1));
    resize(Width, Height);
}

void BoardCell::setImage(int image) {
    mImage = image;
    mPicture = BrickPicture(image);
    update();
}

void BoardCell::paintEvent(QPaintEvent*) {
    if (mPicture.isNull())
        return;
    QPainter painter(this);
    // A picture 32 pixels high starts at (16 - 32) / 2 = -8, so its rows 8 to 23 show.
    painter.drawPixmap((width() - mPicture.width()) / 2, (height() - mPicture.height()) / 2,
                       mPicture);
}

} // namespace krv
