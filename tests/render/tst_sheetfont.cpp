// SPDX-License-Identifier: GPL-2.0-or-later
// The font of a sheet's texts: the program's own Liberation Sans, as outlines, cut short to fit.

#include "render/sheetfont.h"

#include <QTest>

using namespace krv;

class TestSheetFont : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textFitsOrIsCutShort_data();
    void textFitsOrIsCutShort();
    void boldIsItsOwnFace();
};

namespace {

const QPointF origin(10, 20);

QString longName() {
    return QString::fromLatin1("Ch\xe2teau de briques, niveau apr\xe8s niveau, brique par brique");
}

} // namespace

void TestSheetFont::textFitsOrIsCutShort_data() {
    QTest::addColumn<qreal>("pixelSize");
    QTest::addColumn<qreal>("maxWidth");
    for (const qreal size : {11.0, 14.0, 44.0}) {
        for (const qreal width : {30.0, 120.0, 242.0, 968.0, 10000.0})
            QTest::addRow("%g px into %g", size, width) << size << width;
    }
}

// A text is drawn whole where it fits, and otherwise cut short with an ellipsis within the width
// (or not at all where not even the ellipsis fits): every cut is narrower than the whole, and a
// wider room keeps at least as much of it.
void TestSheetFont::textFitsOrIsCutShort() {
    QFETCH(qreal, pixelSize);
    QFETCH(qreal, maxWidth);
    const SheetFont font(false, pixelSize);
    const QRectF whole = font.textPath(longName(), origin, 1e9).boundingRect();
    QVERIFY(!whole.isEmpty());
    // The glyphs stand on the baseline: capitals reach about 0.7 of the size above it.
    QVERIFY(whole.top() < origin.y() - 0.6 * pixelSize);
    QVERIFY(whole.bottom() < origin.y() + 0.3 * pixelSize);

    const QPainterPath ellipsis = font.textPath(QString(QChar(0x2026)), origin, 1e9);
    const QRectF shown = font.textPath(longName(), origin, maxWidth).boundingRect();
    if (ellipsis.boundingRect().right() > origin.x() + maxWidth) {
        QVERIFY(shown.isEmpty());
    } else if (whole.right() <= origin.x() + maxWidth) {
        QCOMPARE(shown, whole);
    } else {
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.right() <= origin.x() + maxWidth,
                 qPrintable(QStringLiteral("%1 wide").arg(shown.right() - origin.x())));
        QVERIFY(shown.width() < whole.width());
        const QRectF wider = font.textPath(longName(), origin, maxWidth * 2).boundingRect();
        QVERIFY(wider.width() >= shown.width());
    }
}

void TestSheetFont::boldIsItsOwnFace() {
    const QPainterPath regular = SheetFont(false, 14).textPath(longName(), origin, 1e9);
    const QPainterPath bold = SheetFont(true, 14).textPath(longName(), origin, 1e9);
    QVERIFY(!bold.isEmpty());
    // Liberation Sans Bold is wider than the regular face, glyph for glyph.
    QVERIFY(bold.boundingRect().width() > regular.boundingRect().width());
}

QTEST_MAIN(TestSheetFont)
#include "tst_sheetfont.moc"
