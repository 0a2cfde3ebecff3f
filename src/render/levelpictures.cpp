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
#include <optional>

namespace krv {

namespace {

/**
 * Paints `level` at `topLeft` (picture pixels, a multiple of `scale`) of a painter at scale 1,
 * within the board and the room right and below it that a marker may reach into.
 */
void paintPicture(QPainter& painter, QPoint topLeft, const Level& level, int scale, bool showBall) {
    painter.save();
    // On a sheet the marker stays in its board's room and never reaches a neighbour's caption.
    painter.setClipRect(QRect(
        topLeft,
        QSize(boardWidth + SheetGrid::markerReach, boardHeight + SheetGrid::markerReach) * scale));
    painter.scale(scale, scale);
    // Whole multiples of the scale: the board's every pixel is a whole block of the picture's.
    paintBoard(painter, topLeft / scale, level.cells,
               showBall ? ballMarkerCorner(level.ballX, level.ballY) : std::nullopt);
    painter.restore();
}

/** A sheet's width and height in board pixels, with `columns` columns and `rows` rows. */
QSize sheetSize(int columns, int rows) {
    return QSize(2 * SheetGrid::margin + columns * (boardWidth + SheetGrid::markerReach) +
                     (columns - 1) * SheetGrid::gap,
                 2 * SheetGrid::margin + SheetGrid::titleHeight +
                     rows * (SheetGrid::captionHeight + boardHeight + SheetGrid::markerReach) +
                     (rows - 1) * SheetGrid::gap);
}

int rowsFor(int levelCount, int columns) {
    return std::max(1, (levelCount + columns - 1) / columns);
}

/** The column count, from 1 to `levelCount`, whose sheet is nearest to a square; the fewest of
 * equals. */
int squarestColumns(int levelCount) {
    int best = 1;
    QSize bestSize = sheetSize(1, rowsFor(levelCount, 1));
    for (int columns = 2; columns <= levelCount; ++columns) {
        const QSize size = sheetSize(columns, rowsFor(levelCount, columns));
        // long / short < bestLong / bestShort, in integers.
        const qint64 longSide = std::max(size.width(), size.height());
        const qint64 shortSide = std::min(size.width(), size.height());
        const qint64 bestLong = std::max(bestSize.width(), bestSize.height());
        const qint64 bestShort = std::min(bestSize.width(), bestSize.height());
        if (longSide * bestShort < bestLong * shortSide) {
            best = columns;
            bestSize = size;
        }
    }
    return best;
}

/** `picture` with a palette, pixel for pixel the same; nothing where a palette cannot hold it. */
std::optional<QImage> withPalette(const QImage& picture) {
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    // Qt keeps the colours of a picture of at most 256 exactly; beyond, it reduces them to a
    // fixed palette, which the comparison finds.
    const QImage indexed =
        source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (indexed.convertToFormat(source.format()) != source)
        return std::nullopt;
    return indexed;
}

} // namespace

bool isPictureScale(int scale) {
    return std::find(std::begin(pictureScales), std::end(pictureScales), scale) !=
           std::end(pictureScales);
}

QSize levelPictureSize(const Level& level, bool showBall) {
    QRect area(0, 0, boardWidth, boardHeight);
    if (const std::optional<QPoint> corner = ballMarkerCorner(level.ballX, level.ballY);
        showBall && corner)
        area |= QRect(*corner, QSize(ballMarkerSize, ballMarkerSize));
    return area.size();
}

QImage levelPicture(const Level& level, int scale, bool showBall) {
    Q_ASSERT(isPictureScale(scale));
    QImage picture(levelPictureSize(level, showBall) * scale, QImage::Format_RGB32);
    picture.fill(formColor());
    QPainter painter(&picture);
    paintPicture(painter, QPoint(0, 0), level, scale, showBall);
    return picture;
}

QRect SheetGrid::boardRect(int index) const {
    const int column = index % columns;
    const int row = index / columns;
    const int x = margin + column * (boardWidth + markerReach + gap);
    const int y = margin + titleHeight + row * (captionHeight + boardHeight + markerReach + gap) +
                  captionHeight;
    return QRect(x * scale, y * scale, boardWidth * scale, boardHeight * scale);
}

QRect SheetGrid::captionRect(int index) const {
    const QRect board = boardRect(index);
    return QRect(board.left(), board.top() - captionHeight * scale, board.width(),
                 captionHeight * scale);
}

bool SheetGrid::fits() const {
    return size.width() <= maxSheetSide && size.height() <= maxSheetSide &&
           qint64(size.width()) * size.height() * 4 <= maxSheetBytes;
}

QString SheetGrid::tooLargeMessage() const {
    return QCoreApplication::translate(
               "krv::LevelPictures",
               "A sheet of %1 levels at scale %2 would be %3 x %4 pixels, too large for "
               "one picture; choose a smaller scale or one file per level")
        .arg(QString::number(levelCount), QString::number(scale), QString::number(size.width()),
             QString::number(size.height()));
}

SheetGrid sheetGrid(int levelCount, int scale, int columns) {
    SheetGrid grid;
    grid.scale = scale;
    grid.levelCount = levelCount;
    const int count = std::max(1, levelCount);
    grid.columns = columns > 0 ? std::min(columns, count) : squarestColumns(count);
    grid.rows = rowsFor(count, grid.columns);
    const QSize size = sheetSize(grid.columns, grid.rows);
    grid.size = size * scale;
    grid.titleRect =
        QRect(SheetGrid::margin * scale, SheetGrid::margin * scale,
              (size.width() - 2 * SheetGrid::margin) * scale, SheetGrid::titleHeight * scale);
    return grid;
}

QImage levelSheet(const QList<Level>& levels, const QString& name, int scale, bool showBall,
                  const std::function<void(int, int)>& progress, int columns) {
    Q_ASSERT(isPictureScale(scale));
    const int count = int(levels.size());
    const SheetGrid grid = sheetGrid(count, scale, columns);
    if (!grid.fits())
        throw Error(grid.tooLargeMessage());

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
    const std::optional<QImage> indexed = withPalette(picture);
    if (!writer.write(indexed ? *indexed : picture)) {
        throw Error(QCoreApplication::translate("krv::LevelPictures", "Cannot make the picture: %1")
                        .arg(writer.errorString()));
    }
    return bytes;
}

} // namespace krv
