// SPDX-License-Identifier: GPL-2.0-or-later
// Level pictures and sheets: what Export Pictures, Copy Level Picture and `krv-levels picture`
// write, made by the render library alone.

#include "goldenimage.h"
#include "levelfile/levelfilereader.h"
#include "model/ballscale.h"
#include "model/error.h"
#include "randomlevels.h"
#include "render/boardcolors.h"
#include "render/boardgeometry.h"
#include "render/boardrenderer.h"
#include "render/levelpictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>

#include <ctime>

using namespace krv;
using namespace krv::test;

class TestLevelPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksAsItAlwaysDid();
    void sharpAtEveryScale_data();
    void sharpAtEveryScale();
    void oneCellChangesItsRectangleAlone_data();
    void oneCellChangesItsRectangleAlone();
    void ballMarkerFollowsShowBall();
    void ringWholeAtTheEdges_data();
    void ringWholeAtTheEdges();
    void sheetLooksAsItAlwaysDid_data();
    void sheetLooksAsItAlwaysDid();
    void sheetHoldsEveryLevelWhereItsGridSays_data();
    void sheetHoldsEveryLevelWhereItsGridSays();
    void sheetIsAboutSquare_data();
    void sheetIsAboutSquare();
    void sheetTakesTheColumnsAskedFor();
    void fullSheetIsQuick();
    void sheetTooLargeIsRefused();
    void fileBytesArePng();
    void paletteKeepsEveryPixel_data();
    void paletteKeepsEveryPixel();
};

namespace {

QList<Level> threeLevels() {
    return readLevelSetFile(QStringLiteral(KRV_TEST_DATA "/three-levels.z80")).levels.levels;
}

/** The smallest rectangle round the pixels where `a` and `b` differ; null where none do. */
QRect differenceBounds(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

/** `count` levels drawn at random from `seed`, the same on every run. */
QList<Level> someLevels(int count, unsigned seed) {
    std::mt19937 random(seed);
    return randomLevels(random, count);
}

/** Whether `image` holds a dark pixel: text written in ink. */
bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96)
                return true;
        }
    }
    return false;
}

QRect scaled(const QRect& rect, int scale) {
    return QRect(rect.topLeft() * scale, rect.size() * scale);
}

/** Whether `pixel` is nearer to the marker's colour than to the board's. */
bool isRing(QRgb pixel) {
    const auto distance = [pixel](const QColor& colour) {
        return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue());
    };
    return distance(markerColor()) < distance(formColor());
}

/** The PNG header's bit depth and colour type of `bytes`. */
QPair<int, int> pngDepthAndColourType(const QByteArray& bytes) {
    // The signature, then IHDR: length, type, width, height, and the two bytes.
    return {int(quint8(bytes.at(24))), int(quint8(bytes.at(25)))};
}

/** The picture the PNG `bytes` hold, read back by Qt. */
QImage readPng(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

} // namespace

// Level 1 of the three-level set at scale 1 with its ball, against the picture checked by eye when
// pictures were made first. No font is involved, so every pixel must match. To take it anew after
// a change of the board's drawing, run
//   KRV_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen build-test/tests/render/tst_levelpictures
//       looksAsItAlwaysDid
// and look at tests/data/level-picture.png before committing it.
void TestLevelPictures::looksAsItAlwaysDid() {
    const QImage picture = levelPicture(threeLevels().at(0), 1, true);
    QCOMPARE(picture.size(), QSize(boardWidth, boardHeight));
    QString where;
    const int apart = pixelsApartFromGolden(picture, QStringLiteral("level-picture.png"), 0, where);
    QVERIFY2(apart == 0,
             qPrintable(
                 QStringLiteral("%1 pixels differ; the picture made is %2").arg(apart).arg(where)));
}

void TestLevelPictures::sharpAtEveryScale_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("scale");
    for (const int level : {0, 1, 2}) {
        for (const int scale : {2, 4})
            QTest::addRow("level %d at %dx", level + 1, scale) << level << scale;
    }
}

// Without the ring of the ball, which is drawn round, a picture at scale K is the one at scale 1
// with every pixel a K x K block: nothing smoothed, nothing moved by a pixel.
void TestLevelPictures::sharpAtEveryScale() {
    QFETCH(int, level);
    QFETCH(int, scale);
    const Level shown = threeLevels().at(level);
    const QImage one = levelPicture(shown, 1, false);
    const QImage many = levelPicture(shown, scale, false);
    QCOMPARE(many.size(), one.size() * scale);
    const QImage blocks =
        one.scaled(one.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(pixelsApart(many, blocks, 0), 0);
}

void TestLevelPictures::oneCellChangesItsRectangleAlone_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("scale");
    // Corners and a cell in the middle, whose neighbours overlap it on every side.
    for (const int cell : {0, 7, 36, 72, 79}) {
        for (const int scale : pictureScales)
            QTest::addRow("cell %d at %dx", cell, scale) << cell << scale;
    }
}

void TestLevelPictures::oneCellChangesItsRectangleAlone() {
    QFETCH(int, cell);
    QFETCH(int, scale);
    Level before = threeLevels().at(1);
    // The ball far from the cell, so that its ring is the same in both.
    before.ballX = cell % boardColumns < 4 ? 70 : 5;
    Level after = before;
    after.cells[size_t(cell)] =
        before.cells[size_t(cell)] == CellKind::Blocker ? CellKind::Lock : CellKind::Blocker;
    const QRect bounds =
        differenceBounds(levelPicture(before, scale, true), levelPicture(after, scale, true));
    QVERIFY(!bounds.isNull());
    const QRect allowed = scaled(boardCellRect(cell), scale);
    QVERIFY2(allowed.contains(bounds),
             qPrintable(QStringLiteral("changed (%1, %2, %3 x %4), cell (%5, %6, %7 x %8)")
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())
                            .arg(allowed.x())
                            .arg(allowed.y())
                            .arg(allowed.width())
                            .arg(allowed.height())));
}

void TestLevelPictures::ballMarkerFollowsShowBall() {
    Level level = threeLevels().at(0);
    level.ballX = 40;
    level.ballY = 30;
    const QRect marker(*ballColumnToBoard(40), *ballRowToBoard(30), ballMarkerSize, ballMarkerSize);
    for (const int scale : pictureScales) {
        const QRect bounds =
            differenceBounds(levelPicture(level, scale, true), levelPicture(level, scale, false));
        QVERIFY(!bounds.isNull());
        QVERIFY(scaled(marker, scale).contains(bounds));
    }
    // A ball off the playing area has no marker to show.
    level.ballX = maxBallColumn + 1;
    QCOMPARE(levelPicture(level, 1, true), levelPicture(level, 1, false));
}

void TestLevelPictures::ringWholeAtTheEdges_data() {
    QTest::addColumn<int>("ballX");
    QTest::addColumn<int>("ballY");
    QTest::addColumn<QSize>("size"); // in board pixels
    QTest::newRow("inside") << 40 << 30 << QSize(boardWidth, boardHeight);
    QTest::newRow("at the top-left corner") << 0 << 0 << QSize(boardWidth, boardHeight);
    // 62 x 2.33 rounds to 144: the ring's lower half lies below the board.
    QTest::newRow("at the bottom edge") << 10 << 62 << QSize(boardWidth, 154);
    QTest::newRow("at the right edge") << 83 << 20 << QSize(251, boardHeight);
    QTest::newRow("at the bottom-right corner") << 83 << 65 << QSize(251, 161);
    QTest::newRow("at the bottom-left corner") << 0 << 65 << QSize(boardWidth, 161);
}

// The picture holds the whole ring, as the board view shows it: the renderer painting onto a
// canvas with room right and below the board, as the view's widget has, makes the same pixels.
void TestLevelPictures::ringWholeAtTheEdges() {
    QFETCH(int, ballX);
    QFETCH(int, ballY);
    QFETCH(QSize, size);
    Level level = threeLevels().at(1);
    level.ballX = std::uint8_t(ballX);
    level.ballY = std::uint8_t(ballY);
    const QRect marker(*ballMarkerCorner(ballX, ballY), QSize(ballMarkerSize, ballMarkerSize));
    for (const int scale : pictureScales) {
        const QImage picture = levelPicture(level, scale, true);
        QCOMPARE(picture.size(), size * scale);
        QCOMPARE(levelPictureSize(level, true), size);
        // Without the ball the picture is the board alone.
        QCOMPARE(levelPicture(level, scale, false).size(), QSize(boardWidth, boardHeight) * scale);

        const auto viewPainting = [scale, &level](bool withBall) {
            QImage view(QSize(boardWidth + ballMarkerSize, boardHeight + ballMarkerSize) * scale,
                        QImage::Format_RGB32);
            view.fill(formColor());
            QPainter painter(&view);
            painter.scale(scale, scale);
            paintBoard(painter, QPoint(0, 0), level.cells,
                       withBall ? ballMarkerCorner(level.ballX, level.ballY) : std::nullopt);
            return view;
        };
        QCOMPARE(picture, viewPainting(true).copy(QRect(QPoint(0, 0), picture.size())));

        // The ring reaches every side of its square: the middle of each edge is ring.
        const QRect square = scaled(marker, scale);
        const QPoint middle = square.center();
        QVERIFY(isRing(picture.pixel(square.left(), middle.y())));
        QVERIFY(isRing(picture.pixel(square.right(), middle.y())));
        QVERIFY(isRing(picture.pixel(middle.x(), square.top())));
        QVERIFY(isRing(picture.pixel(middle.x(), square.bottom())));
        // Inside the ring, the board shows through.
        QCOMPARE(picture.pixel(middle), viewPainting(false).pixel(middle));

        // On a sheet, the level's board and the room beside it hold the same picture.
        const QImage sheet = levelSheet({level}, QStringLiteral("Edges"), scale, true);
        const QRect board = sheetGrid(1, scale).boardRect(0);
        QCOMPARE(sheet.copy(QRect(board.topLeft(), picture.size())), picture);
    }
}

void TestLevelPictures::sheetLooksAsItAlwaysDid_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("golden");
    QTest::newRow("three levels at 2x")
        << 3 << QStringLiteral("Brick Road") << 2 << QStringLiteral("level-sheet.png");
    // Latin-1 letters beyond ASCII, and a name too wide for a sheet of one level, cut short.
    QTest::newRow("a long name cut short")
        << 1
        << QString::fromLatin1(
               "Les ch\xe2teaux de la Loire, \xe9t\xe9 comme hiver, brique par brique")
        << 1 << QStringLiteral("level-sheet-long-name.png");
}

// Sheets of the three-level set against pictures checked by eye. The texts are in the font the
// program carries, drawn by Qt's own rasterizer, so every pixel must match on every system,
// whatever fonts it has installed. To take them anew after a change of the sheet's drawing, run
//   KRV_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen build-test/tests/render/tst_levelpictures
//       sheetLooksAsItAlwaysDid
// and look at tests/data/level-sheet*.png before committing them.
void TestLevelPictures::sheetLooksAsItAlwaysDid() {
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(int, scale);
    QFETCH(QString, golden);
    const QImage sheet = levelSheet(threeLevels().first(count), name, scale, true);
    QString where;
    const int apart = pixelsApartFromGolden(sheet, golden, 0, where);
    QVERIFY2(
        apart == 0,
        qPrintable(QStringLiteral("%1 pixels differ; the sheet made is %2").arg(apart).arg(where)));
}

void TestLevelPictures::sheetHoldsEveryLevelWhereItsGridSays_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("one level") << 1 << 1 << 1 << 1;
    QTest::newRow("three at 2x") << 3 << 2 << 2 << 2;
    QTest::newRow("four at 4x") << 4 << 4 << 2 << 2;
    QTest::newRow("one on a third row") << 5 << 1 << 2 << 3;
    QTest::newRow("twelve at 2x") << 12 << 2 << 3 << 4;
}

void TestLevelPictures::sheetHoldsEveryLevelWhereItsGridSays() {
    QFETCH(int, count);
    QFETCH(int, scale);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const QList<Level> levels = someLevels(count, 7);
    const QImage sheet = levelSheet(levels, QStringLiteral("Brick Road"), scale, true);
    const SheetGrid grid = sheetGrid(count, scale);
    QCOMPARE(grid.columns, columns);
    QCOMPARE(grid.rows, rows);
    QCOMPARE(sheet.size(), grid.size);
    const QRect whole(QPoint(0, 0), grid.size);
    for (int index = 0; index < count; ++index) {
        const QRect board = grid.boardRect(index);
        QVERIFY(whole.contains(board));
        QVERIFY(!grid.titleRect.intersects(board));
        // Each board is the level's own picture, pixel for pixel.
        QCOMPARE(sheet.copy(board), levelPicture(levels.at(index), scale, true));
        // Its caption is written above it, and holds ink.
        const QRect caption = grid.captionRect(index);
        QCOMPARE(caption.bottom() + 1, board.top());
        QVERIFY(hasInk(sheet.copy(caption)));
        for (int other = index + 1; other < count; ++other)
            QVERIFY(!board.intersects(grid.boardRect(other)));
    }
    QVERIFY(hasInk(sheet.copy(grid.titleRect)));
    // The last board and the room for its marker reach the margin of the last row and column.
    const QRect last = grid.boardRect(count - 1);
    const int room = (SheetGrid::markerReach + SheetGrid::margin) * scale;
    QCOMPARE(grid.boardRect(columns - 1).right() + 1 + room, grid.size.width());
    QCOMPARE(last.bottom() + 1 + room, grid.size.height());
}

void TestLevelPictures::sheetIsAboutSquare_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("fits");
    for (const int count : {1, 3, 10, LevelSet::maxLevels}) {
        for (const int scale : pictureScales) {
            // A full set at 4x would take over 256 MiB however it is laid out.
            QTest::addRow("%d at %dx", count, scale)
                << count << scale << !(count == LevelSet::maxLevels && scale == 4);
        }
    }
}

// The grid chooses its columns so that the sheet is about as wide as tall: a column more or less
// would make it no squarer, and it stays within what common picture tools open.
void TestLevelPictures::sheetIsAboutSquare() {
    QFETCH(int, count);
    QFETCH(int, scale);
    QFETCH(bool, fits);
    const SheetGrid grid = sheetGrid(count, scale);
    QCOMPARE(grid.levelCount, count);
    QVERIFY(grid.columns >= 1 && grid.columns <= count);
    QCOMPARE(grid.rows, (count + grid.columns - 1) / grid.columns);
    const auto squareness = [](const QSize& size) {
        return double(std::max(size.width(), size.height())) /
               std::min(size.width(), size.height());
    };
    const double ratio = squareness(grid.size);
    QVERIFY2(ratio < 1.35, qPrintable(QStringLiteral("%1 x %2 in %3 columns")
                                          .arg(grid.size.width())
                                          .arg(grid.size.height())
                                          .arg(grid.columns)));
    for (const int columns : {grid.columns - 1, grid.columns + 1}) {
        if (columns >= 1 && columns <= count)
            QVERIFY(squareness(sheetGrid(count, scale, columns).size) >= ratio);
    }
    QCOMPARE(grid.fits(), fits);
    if (fits) {
        QVERIFY(grid.size.width() <= maxSheetSide);
        QVERIFY(grid.size.height() <= maxSheetSide);
        QVERIFY(qint64(grid.size.width()) * grid.size.height() * 4 <= maxSheetBytes);
    } else {
        QVERIFY(!grid.tooLargeMessage().isEmpty());
    }
}

void TestLevelPictures::sheetTakesTheColumnsAskedFor() {
    const QList<Level> levels = someLevels(10, 11);
    for (const int columns : {1, 4, 10}) {
        const SheetGrid grid = sheetGrid(10, 1, columns);
        QCOMPARE(grid.columns, columns);
        QCOMPARE(grid.rows, (10 + columns - 1) / columns);
        const QImage sheet = levelSheet(levels, QStringLiteral("Columns"), 1, true, {}, columns);
        QCOMPARE(sheet.size(), grid.size);
        const QRect last(grid.boardRect(9).topLeft(), levelPictureSize(levels.at(9), true));
        QCOMPARE(sheet.copy(last), levelPicture(levels.at(9), 1, true));
    }
    // More columns than levels leave none empty.
    QCOMPARE(sheetGrid(3, 1, 8).columns, 3);
    // A single row of a full set is wider than picture tools open: refused.
    const SheetGrid row = sheetGrid(LevelSet::maxLevels, 1, LevelSet::maxLevels);
    QVERIFY(row.size.width() > maxSheetSide);
    QVERIFY(!row.fits());
    QVERIFY_THROWS_EXCEPTION(Error,
                             levelSheet(someLevels(LevelSet::maxLevels, 2), QStringLiteral("Row"),
                                        1, true, {}, LevelSet::maxLevels));
}

// A full set, on a sheet at its smallest scale: quick enough to wait for, even with the
// sanitizers on. What is timed is the processor time the sheet takes, so that other programs
// busy on the machine do not count: on Linux, clock() counts the process's processor time; on
// Windows (MSVCRT), the time that passed, and there the tests run without sanitizers. A sheet of
// one level is drawn first, so that the fonts' one-time loading is not counted either.
void TestLevelPictures::fullSheetIsQuick() {
    const QList<Level> levels = someLevels(LevelSet::maxLevels, 3);
    QVERIFY(!levelSheet(levels.mid(0, 1), QStringLiteral("One"), 1, true).isNull());
    const std::clock_t started = std::clock();
    const QImage sheet = levelSheet(levels, QStringLiteral("Full"), 1, true);
    const auto elapsed = qint64(1000.0 * double(std::clock() - started) / CLOCKS_PER_SEC);
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    const SheetGrid grid = sheetGrid(LevelSet::maxLevels, 1);
    QCOMPARE(sheet.size(), grid.size);
    const QRect last = grid.boardRect(254);
    QCOMPARE(sheet.copy(QRect(last.topLeft(), levelPictureSize(levels.at(254), true))),
             levelPicture(levels.at(254), 1, true));
}

void TestLevelPictures::sheetTooLargeIsRefused() {
    const QList<Level> levels = someLevels(LevelSet::maxLevels, 5);
    const SheetGrid grid = sheetGrid(LevelSet::maxLevels, 4);
    QVERIFY(qint64(grid.size.width()) * grid.size.height() * 4 > maxSheetBytes);
    QVERIFY(!grid.fits());
    try {
        (void)levelSheet(levels, QStringLiteral("Full"), 4, true);
        QFAIL("a sheet beyond the limit was made");
    } catch (const Error& error) {
        QVERIFY2(error.message().contains(QStringLiteral("one file per level")),
                 qPrintable(error.message()));
    }
}

void TestLevelPictures::fileBytesArePng() {
    const QImage picture = levelPicture(threeLevels().at(2), 2, true);
    QByteArray bytes = pictureFileBytes(picture);
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    QCOMPARE(reader.read().convertToFormat(picture.format()), picture);
}

void TestLevelPictures::paletteKeepsEveryPixel_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("colourType"); // PNG's: 3 a palette, 2 RGB
    for (const int scale : pictureScales) {
        QTest::addRow("a level at %dx", scale)
            << levelPicture(threeLevels().at(2), scale, true) << 3;
    }
    QTest::newRow("a sheet at 2x")
        << levelSheet(threeLevels(), QStringLiteral("Brick Road"), 2, true) << 3;
    // 257 greys: one more than a palette holds.
    QImage greys(257, 2, QImage::Format_RGB32);
    for (int x = 0; x < greys.width(); ++x) {
        greys.setPixel(x, 0, qRgb(x * 255 / 256, x % 256, 0));
        greys.setPixel(x, 1, qRgb(0, 0, 0));
    }
    QTest::newRow("257 colours") << greys << 2;
    QImage exactly(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            exactly.setPixel(x, y, qRgb(x * 16, y * 16, (x + y) % 7));
    }
    QTest::newRow("256 colours") << exactly << 3;
}

// A picture of few colours is written with a palette of 8 bits a pixel, and reads back the same
// to the pixel; one of more colours than a palette holds is written whole, in 24 bits.
void TestLevelPictures::paletteKeepsEveryPixel() {
    QFETCH(QImage, picture);
    QFETCH(int, colourType);
    const QByteArray bytes = pictureFileBytes(picture);
    QCOMPARE(pngDepthAndColourType(bytes), qMakePair(8, colourType));
    const QImage back = readPng(bytes);
    QCOMPARE(back.format() == QImage::Format_Indexed8, colourType == 3);
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_MAIN(TestLevelPictures)
#include "tst_levelpictures.moc"
