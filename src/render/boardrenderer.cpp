// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardrenderer.h"

#include "boardcolors.h"
#include "boardgeometry.h"
#include "brickimages.h"
#include "devicegrid.h"
#include "model/ballscale.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <mutex>

namespace krv {

namespace {

/**
 * The middle band of brick image `image` at `scale` device pixels to a board pixel. Each
 * scale's 14 strips are made once and kept for the program's life, shared by the threads that
 * paint: the window's, and the one that writes the pictures of an export.
 */
QImage brickStrip(int image, qreal scale) {
    static std::mutex mutex;
    static QHash<quint64, QImage> strips;
    const std::scoped_lock lock(mutex);
    const quint64 key = quint64(qRound(scale * 1000)) << 8 | quint64(image);
    auto found = strips.constFind(key);
    if (found != strips.constEnd())
        return *found;

    const QImage brick = brickImage(image);
    const int side = qRound(brick.width() * scale);
    QImage scaled;
    if (qFuzzyCompare(scale, std::round(scale))) {
        scaled = brick.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        // Pixel art at a fractional scale: each pixel is first made a whole block of device
        // pixels and only then smoothed down, so that every brick pixel comes out the same size,
        // its edges softened by at most one device pixel.
        const int whole = int(std::ceil(scale));
        scaled = brick
                     .scaled(brick.width() * whole, brick.height() * whole, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation)
                     .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The cell shows the middle band of the square image, where the brick is drawn.
    const int band = (brick.height() - cellHeight) / 2;
    const int top = qRound(band * scale);
    return *strips.insert(key, scaled.copy(0, top, side, qRound(cellHeight * scale)));
}

} // namespace

void paintBoard(QPainter& painter, QPoint origin, const Board& cells, std::optional<QPoint> marker,
                const QRect& dirty) {
    painter.save();
    // Everything below is drawn in device pixels, each edge rounded by the one grid.
    const DeviceGrid grid = drawInDevicePixels(painter);
    const qreal scale = grid.scale();
    // A pixel more all round: at fractional scales an edge rounds to the device pixel beside it.
    const QRect reach = dirty.isNull() ? QRect() : roundingReach(dirty);

    const QRect board = grid.rect(QRect(origin, QSize(boardWidth, boardHeight)));
    painter.fillRect(board, formColor());
    drawOutline(painter, board, grid.lineWidth(), inkColor());
    for (int index = 0; index < boardCells; ++index) {
        const QRect cell = boardCellRect(index).translated(origin);
        if (reach.isNull() || cell.intersects(reach))
            painter.drawImage(grid.point(cell.topLeft()),
                              brickStrip(cellToImage(cells[index]), scale));
    }

    if (marker) {
        // The ring's 2-pixel pen is centred on its path, so the ring fills the square to its
        // edges.
        const QPoint corner = origin + *marker;
        const QRectF ring(grid.x(corner.x()), grid.y(corner.y()), grid.length(ballMarkerSize),
                          grid.length(ballMarkerSize));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(markerColor(), 2 * scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring.adjusted(scale, scale, -scale, -scale));
    }
    painter.restore();
}

void paintLevel(QPainter& painter, QPoint origin, const Level& level) {
    paintBoard(painter, origin, level.cells, ballMarkerCorner(level.ballX, level.ballY));
}

std::optional<QPoint> ballMarkerCorner(int x, int y) {
    if (!ballInPlayingArea(x, y))
        return std::nullopt;
    return QPoint(*ballColumnToBoard(x), *ballRowToBoard(y));
}

} // namespace krv
