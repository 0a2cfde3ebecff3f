// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardgeometry.h"
#include "model/level.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace krv {

// Level pictures: what Export Pictures, Copy Level Picture and `krv-levels picture` write. Each is
// painted by the one board renderer, so a picture shows a level as the board does. The editor and
// krv-levels call the same functions, whose texts are in the font the program carries (SheetFont),
// so both make the same pixels on every system. They may be called on any thread: the editor
// writes the pictures of an export off the window's thread.

/** The scales a picture may have: device pixels to a board pixel. */
inline constexpr int pictureScales[] = {1, 2, 4};

/** Whether `scale` is one of pictureScales. */
bool isPictureScale(int scale);

/**
 * The board of `level`, boardWidth x boardHeight board pixels at `scale` (1, 2 or 4) device
 * pixels each, block for block with no smoothing; the ball marker as the board shows it when
 * `showBall`, none otherwise. A marker at the board's right or bottom edge reaches past it, as on
 * the board view: the picture then grows there, in the board's colour, to hold the whole ring.
 */
QImage levelPicture(const Level& level, int scale, bool showBall);

/** The size of levelPicture() in board pixels: the board, and the marker where it reaches out. */
QSize levelPictureSize(const Level& level, bool showBall);

/**
 * Where a sheet of `levelCount` levels puts its parts, in pixels of the picture at `scale`: the
 * set's name on top, then the boards in rows of `columns`, each under its caption "Level N", left
 * to right and then down, all round a margin. Each board has room right and below it for a ball
 * marker that reaches past its edges, as the board view has.
 */
struct SheetGrid {
    // In board pixels, times the scale in the picture.
    static constexpr int margin = 8;
    static constexpr int gap = 8;
    /** Room beside each board for the marker of a ball at its right or bottom edge. */
    static constexpr int markerReach = ballMarkerSize;
    static constexpr int titleHeight = 24;
    static constexpr int captionHeight = 16;
    // The texts' sizes, and their baselines' depths in their bands.
    static constexpr int titleTextSize = 14;
    static constexpr int titleBaseline = 17;
    static constexpr int captionTextSize = 11;
    static constexpr int captionBaseline = 12;

    int scale = 1;
    int levelCount = 1;
    int columns = 1;
    int rows = 1;
    /** The whole picture. */
    QSize size;
    /** The band of the set's name. */
    QRect titleRect;

    /** The board of level `index` (from 0). */
    QRect boardRect(int index) const;
    /** The caption band above the board of level `index` (from 0). */
    QRect captionRect(int index) const;
    /** Whether the sheet is within maxSheetSide and maxSheetBytes. */
    bool fits() const;
    /** Why a sheet that does not fit is refused: its size, and what to choose instead. */
    QString tooLargeMessage() const;
};

/**
 * The grid of a sheet of `levelCount` levels at `scale`, in `columns` columns (at most one a
 * level); with 0 columns, in as many as make the sheet about as wide as tall.
 */
SheetGrid sheetGrid(int levelCount, int scale, int columns = 0);

/**
 * The widest and tallest a sheet may be, in pixels: ImageMagick's default policy refuses a
 * picture of more than 16000 pixels either way, and so image programs built on it could not open
 * the sheet.
 */
inline constexpr int maxSheetSide = 16000;

/**
 * The most bytes a sheet may take in memory, four a pixel: beyond, ask for a smaller scale or
 * separate files. It also keeps a sheet well below ImageMagick's default area of 128 million
 * pixels.
 */
inline constexpr qint64 maxSheetBytes = qint64(256) * 1024 * 1024;

/**
 * All of `levels` on one picture laid out by sheetGrid() in `columns` columns (0: chosen so), each
 * as levelPicture() paints it and captioned "Level N", the set's `name` on top. Throws Error,
 * with SheetGrid::tooLargeMessage(), when the grid does not fit. `progress`, when given, hears of
 * each level painted (from 1, of the count).
 */
QImage levelSheet(const QList<Level>& levels, const QString& name, int scale, bool showBall,
                  const std::function<void(int, int)>& progress = {}, int columns = 0);

/**
 * `picture` as the bytes of a PNG file, to be written by the safe save. A picture of at most 256
 * colours is written with a palette, 8 bits a pixel, which is far quicker to encode and to the
 * pixel the same; any other in 32 bits. Throws Error on failure.
 */
QByteArray pictureFileBytes(const QImage& picture);

} // namespace krv
