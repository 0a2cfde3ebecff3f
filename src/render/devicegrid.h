// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>

#include <algorithm>

class QPainter;

namespace krv {

/**
 * Places logical pixels of a painter on whole device pixels, every edge rounded the same way, so
 * that neighbouring parts meet and a line has the same width wherever it lies. The transform is
 * a scale and a move, as a widget's or a picture's painter has.
 */
class DeviceGrid {
public:
    explicit DeviceGrid(const QTransform& toDevice)
        : mToDevice(toDevice) {}

    qreal scale() const { return mToDevice.m11(); }
    int x(qreal logicalX) const;
    int y(qreal logicalY) const;
    QPoint point(QPoint logical) const { return QPoint(x(logical.x()), y(logical.y())); }
    /** The device pixels from the rounded left and top edge to the rounded right and bottom. */
    QRect rect(const QRect& logical) const;
    /** `logical` pixels, as a whole number of device pixels. */
    int length(int logical) const;
    /** A thin line: one device pixel up to twice the scale, then more, and never fractional. */
    int lineWidth() const { return std::max(1, int(scale())); }

private:
    QTransform mToDevice;
};

/**
 * The logical pixels that painting `logical` may reach: one more all round, since at fractional
 * scales an edge rounds to the device pixel beside it.
 */
inline QRect roundingReach(const QRect& logical) {
    return logical.adjusted(-1, -1, 1, 1);
}

/**
 * Makes `painter` draw in device pixels, whatever its scale, and returns the grid of its logical
 * pixels as they were before. Save the painter's state first to draw in logical pixels again.
 */
DeviceGrid drawInDevicePixels(QPainter& painter);

/** An outline `width` pixels wide along the inside of `rect`. */
void drawOutline(QPainter& painter, const QRect& rect, int width, const QColor& color);

} // namespace krv
