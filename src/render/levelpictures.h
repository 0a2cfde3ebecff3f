// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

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
// the tool call the same functions, whose texts are in the font the program carries (SheetFont),
// so both make the same pixels on every system. They may be called on any thread: the editor
// writes the pictures of an export off the window's thread.

/** The scales a picture may have: device pixels to a board pixel. */
inline constexpr int pictureScales[] = {1, 2, 4};

/** Whether `scale` is one of pictureScales. */
bool isPictureScale(int scale);

/**
 * The board of `level` alone, boardWidth x boardHeight board pixels at `scale` (1, 2 or 4) device
 * pixels each, block for block with no smoothing; the ball marker as the board shows it when
 * `showBall`, none otherwise. The picture is the board alone: a marker at the board's far
 * edges is cut at them.
 */
QImage levelPicture(const Level& level, int scale, bool showBall);

/**
 * Where a sheet of `levelCount` levels puts its parts, in pixels of the picture at `scale`: the
 * set's name on top, then the boards in rows of up to sheetColumns, each under its caption
 * "Level N", left to right and then down, all round a margin.
 */
struct SheetGrid {
    static constexpr int sheetColumns = 4;
    // In board pixels, times the scale in the picture.
    static constexpr int margin = 8;
    static constexpr int gap = 8;
    static constexpr int titleHeight = 24;
    static constexpr int captionHeight = 16;
    // The texts' sizes, and their baselines' depths in their bands.
    static constexpr int titleTextSize = 14;
    static constexpr int titleBaseline = 17;
    static constexpr int captionTextSize = 11;
    static constexpr int captionBaseline = 12;

    int scale = 1;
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
};

SheetGrid sheetGrid(int levelCount, int scale);

/** The most bytes a sheet may take in memory: beyond, ask for a smaller scale or separate files. */
inline constexpr qint64 maxSheetBytes = qint64(256) * 1024 * 1024;

/**
 * All of `levels` on one picture laid out by sheetGrid(), each as levelPicture() paints it and
 * captioned "Level N", the set's `name` on top. Throws Error when the picture would take more
 * than maxSheetBytes. `progress`, when given, hears of each level painted (from 1, of the count).
 */
QImage levelSheet(const QList<Level>& levels, const QString& name, int scale, bool showBall,
                  const std::function<void(int, int)>& progress = {});

/** `picture` as the bytes of a PNG file, to be written by the safe save. Throws Error on failure.
 */
QByteArray pictureFileBytes(const QImage& picture);

} // namespace krv
