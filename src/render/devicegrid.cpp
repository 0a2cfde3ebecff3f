// SPDX-License-Identifier: GPL-2.0-or-later
#include "devicegrid.h"

#include <QPainter>

#include <cmath>

namespace krv {

namespace {

// Turns logical coordinates into whole device pixels. drawInDevicePixels() keeps the painter's
// full transform in a DeviceGrid and then cancels it, so the grid's results go straight to the
// painter. Positions all pass through this one rounding, halves upward, so edges that share a
// coordinate land on the same pixel.
int roundToPixel(qreal value) {
    return int(std::floor(value + 0.5));
}

} // namespace

int DeviceGrid::x(qreal logicalX) const {
    return roundToPixel(mToDevice.m11() * logicalX + mToDevice.dx());
}

int DeviceGrid::y(qreal logicalY) const {
    return roundToPixel(mToDevice.m22() * logicalY + mToDevice.dy());
}

// A QRect's right and bottom are inclusive, hence the minus one: at scale 1.5 with no offset, x 1
// and width 10 give edges 2 and 17, so columns 2 to 16.
QRect DeviceGrid::rect(const QRect& logical) const {
    return QRect(point(logical.topLeft()),
                 QPoint(x(logical.x() + logical.width()), y(logical.y() + logical.height())) -
                     QPoint(1, 1));
}

int DeviceGrid::length(int logical) const {
    return qRound(logical * scale());
}

DeviceGrid drawInDevicePixels(QPainter& painter) {
    // Must be read before the world transform is replaced, as it contains it.
    const QTransform toDevice = painter.deviceTransform();
    // The world transform that, followed by the device's own, maps every point onto itself.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    return DeviceGrid(toDevice);
}

void drawOutline(QPainter& painter, const QRect& rect, int width, const QColor& color) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), color);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), color);
}

} // namespace krv
