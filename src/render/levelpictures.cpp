// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelpictures.h"

#include "boardcolors.h"
#include "boardrenderer.h"
#include "model/ballscale.h"
#include "model/error.h"
#include "sheetfont.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace krv {

namespace {

/** Paints `level` at `topLeft` (picture pixels, a multiple of `scale`) of a painter at scale 1. */
void paintPicture(QPainter& painter, QPoint topLeft, const Level& level, int scale, bool showBall) {
    painter.save();
    // A marker near the board's far edges is cut there, as in a picture of the level alone, so
    // that on a sheet it never reaches a neighbour's caption.
    painter.setClipRect(QRect(topLeft, QSize(boardWidth * scale, boardHeight * scale)));
    painter.scale(scale, scale);
    // Whole multiples of the scale: the board's every pixel is a whole block of the picture's.
    paintBoard(painter, topLeft / scale, level.cells,
               showBall ? ballMarkerCorner(level.ballX, level.ballY) : std::nullopt);
    painter.restore();
}

} // namespace

bool isPictureScale(int scale) {
    return std::find(std::begin(pictureScales), std::end(pictureScales), scale) !=
           std::end(pictureScales);
}

QImage levelPicture(const Level& level, int scale, bool showBall) {
    Q_ASSERT(isPictureScale(scale));
    QImage picture(boardWidth * scale, boardHeight * scale, QImage::Format_RGB32);
    picture.fill(formColor());
    QPainter painter(&picture);
    paintPicture(painter, QPoint(0, 0), level, scale, showBall);
    return picture;
}

QRect SheetGrid::boardRect(int index) const {
    const int column = index % columns;
    const int row = index / columns;
    const int x = margin + column * (boardWidth + gap);
    const int y = margin + titleHeight + row * (captionHeight + boardHeight + gap) + captionHeight;
    return QRect(x * scale, y * scale, boardWidth * scale, boardHeight * scale);
}

QRect SheetGrid::captionRect(int index) const {
    const QRect board = boardRect(index);
    return QRect(board.left(), board.top() - captionHeight * scale, board.width(),
                 captionHeight * scale);
}

SheetGrid sheetGrid(int levelCount, int scale) {
    SheetGrid grid;
    grid.scale = scale;
    grid.columns = std::clamp(levelCount, 1, SheetGrid::sheetColumns);
    grid.rows = std::max(1, (levelCount + grid.columns - 1) / grid.columns);
    const int width =
        2 * SheetGrid::margin + grid.columns * boardWidth + (grid.columns - 1) * SheetGrid::gap;
    const int height = 2 * SheetGrid::margin + SheetGrid::titleHeight +
                       grid.rows * (SheetGrid::captionHeight + boardHeight) +
                       (grid.rows - 1) * SheetGrid::gap;
    grid.size = QSize(width * scale, height * scale);
    grid.titleRect = QRect(SheetGrid::margin * scale, SheetGrid::margin * scale,
                           (width - 2 * SheetGrid::margin) * scale, SheetGrid::titleHeight * scale);
    return grid;
}

QImage levelSheet(const QList<Level>& levels, const QString& name, int scale, bool showBall,
                  const std::function<void(int, int)>& progress) {
    Q_ASSERT(isPictureScale(scale));
    const int count = int(levels.size());
    const SheetGrid grid = sheetGrid(count, scale);
    // Four bytes a pixel.
    if (qint64(grid.size.width()) * grid.size.height() * 4 > maxSheetBytes) {
        throw Error(QCoreApplication::translate(
                        "LevelPictures",
                        "A sheet of %1 levels at scale %2 would be %3 x %4 pixels, too large for "
                        "one picture; choose a smaller scale or one file per level")
                        .arg(QString::number(count), QString::number(scale),
                             QString::number(grid.size.width()),
                             QString::number(grid.size.height())));
    }

    QImage sheet(grid.size, QImage::Format_RGB32);
    sheet.fill(formColor());
    QPainter painter(&sheet);

    // The set's name is written into the picture, as it is into the file: never translated, and
    // cut short with an ellipsis where it is wider than the sheet. The captions are part of the
    // picture too, the same in every language. The texts are outlines, filled antialiased; the
    // boards are drawn without.
    const auto write = [&painter](const QPainterPath& text) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(text, inkColor());
        painter.setRenderHint(QPainter::Antialiasing, false);
    };
    write(SheetFont(true, SheetGrid::titleTextSize * scale)
              .textPath(name,
                        QPointF(grid.titleRect.left(),
                                grid.titleRect.top() + SheetGrid::titleBaseline * scale),
                        grid.titleRect.width()));

    const SheetFont captionFont(false, SheetGrid::captionTextSize * scale);
    for (int index = 0; index < count; ++index) {
        const QRect caption = grid.captionRect(index);
        write(captionFont.textPath(
            QStringLiteral("Level %1").arg(index + 1),
            QPointF(caption.left(), caption.top() + SheetGrid::captionBaseline * scale),
            caption.width()));
        paintPicture(painter, grid.boardRect(index).topLeft(), levels.at(index), scale, showBall);
        if (progress)
            progress(index + 1, count);
    }
    return sheet;
}

QByteArray pictureFileBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named: PNG is built into Qt Gui, and no plugin is looked for.
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        throw Error(QCoreApplication::translate("LevelPictures", "Cannot make the picture: %1")
                        .arg(writer.errorString()));
    }
    return bytes;
}

} // namespace krv
