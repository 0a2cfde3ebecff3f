// SPDX-License-Identifier: GPL-2.0-or-later
// The board renderer on its own: a level painted onto an image at the scales the editor uses,
// against the board as the window has always drawn it.

#include "goldenimage.h"
#include "model/ballscale.h"
#include "model/level.h"
#include "render/boardcolors.h"
#include "render/boardrenderer.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace krv;
using namespace krv::test;

class TestBoardRenderer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksAsItAlwaysDid();
    void halfScale();
    void ballMarkerCorner_data();
    void ballMarkerCorner();
};

namespace {

int cell(int row, int column) {
    return row * boardColumns + column;
}

/** The level of the board view's golden picture: every kind, bricks side by side and stacked. */
Level goldenLevel() {
    Level level;
    for (int image = 0; image < cellKindCount; ++image)
        level.cells[image] = imageToCell(image);
    for (int row = 2; row < boardRows; ++row)
        level.cells[cell(row, 7)] = imageToCell(row % 2 ? 5 : 11);
    for (int column = 0; column < 7; ++column)
        level.cells[cell(9, column)] = imageToCell(column + 1);
    for (const int spot : {cell(3, 3), cell(3, 4), cell(4, 3), cell(4, 4)})
        level.cells[spot] = CellKind::Spot;
    level.ballX = 40;
    level.ballY = 30;
    return level;
}

QImage paintAt(const Level& level, qreal scale, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintLevel(painter, QPoint(0, 0), level);
    return image;
}

} // namespace

void TestBoardRenderer::looksAsItAlwaysDid() {
    // The same picture the board view is held to, painted without any widget.
    const QImage actual = paintAt(goldenLevel(), 1, QSize(boardWidth, boardHeight));
    const QImage expected(QStringLiteral(KRV_TEST_DATA "/board-cells.png"));
    QVERIFY(!expected.isNull());
    QCOMPARE(actual.size(), expected.size());
    const int apart = pixelsApart(actual, expected, 16);
    if (apart > 0)
        actual.save(QDir::temp().filePath(QStringLiteral("actual-renderer-board-cells.png")));
    QVERIFY2(apart <= 4, qPrintable(QStringLiteral("%1 pixels differ").arg(apart)));
}

void TestBoardRenderer::halfScale() {
    // The overview's picture: the whole board in half the pixels, its frame on all four edges.
    const QSize half(boardWidth / 2, boardHeight / 2);
    const QImage picture = paintAt(goldenLevel(), 0.5, half);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(half.width() - 1, 0), QPoint(0, half.height() - 1),
          QPoint(half.width() - 1, half.height() - 1)})
        QCOMPARE(picture.pixelColor(corner), inkColor());
    // Every pixel is painted, and another level gives another picture.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(qAlpha(picture.pixel(x, y)), 255);
    QVERIFY(picture != paintAt(Level(), 0.5, half));
}

void TestBoardRenderer::ballMarkerCorner_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("start") << 5 << 5 << true << QPoint(14, 12);
    QTest::newRow("inside") << 40 << 30 << true << QPoint(116, 70);
    QTest::newRow("far corner") << maxBallColumn << maxBallRow << true << QPoint(241, 151);
    QTest::newRow("right of the board") << maxBallColumn + 1 << 5 << false << QPoint();
    QTest::newRow("below the board") << 5 << maxBallRow + 1 << false << QPoint();
}

void TestBoardRenderer::ballMarkerCorner() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, shown);
    QFETCH(QPoint, corner);
    const std::optional<QPoint> marker = krv::ballMarkerCorner(x, y);
    QCOMPARE(marker.has_value(), shown);
    if (shown)
        QCOMPARE(*marker, corner);
}

QTEST_MAIN(TestBoardRenderer)
#include "tst_boardrenderer.moc"
