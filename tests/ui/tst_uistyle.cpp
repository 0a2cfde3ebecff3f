// SPDX-License-Identifier: GPL-2.0-or-later
// The program's pictures as the windows get them, and which windows take the window font.

#include "aboutdialog.h"
#include "guidewindow.h"
#include "render/brickimages.h"
#include "resourceimages.h"
#include "uistyle.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

using namespace krv;

class TestUiStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bitmapsReadWithTheirAlpha_data();
    void bitmapsReadWithTheirAlpha();
    void brickImagesAreTheSheetsSquares();
    void windowFontForTheWindowsDesktopFontForReading();
};

void TestUiStyle::bitmapsReadWithTheirAlpha_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("logo") << QStringLiteral(":/krv/logo.bmp") << QSize(73, 36);
}

void TestUiStyle::bitmapsReadWithTheirAlpha() {
    // The pictures stand on a clear ground: both clear and solid pixels are there.
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage picture = resourceImage(path);
    QCOMPARE(picture.size(), size);
    QVERIFY(picture.hasAlphaChannel());
    QSet<int> alphas;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            alphas.insert(qAlpha(picture.pixel(x, y)));
    QVERIFY(alphas.contains(0));
    QVERIFY(alphas.contains(255));
}

void TestUiStyle::brickImagesAreTheSheetsSquares() {
    // The sheet is the renderer's resource, there once a brick has been asked for.
    QVERIFY(!brickPixmap(0).isNull());
    const QImage sheet = resourceImage(QStringLiteral(":/krv/bricks.bmp"));
    QCOMPARE(sheet.size(), QSize(32, 14 * 32));
    for (int image = 0; image < 14; ++image) {
        const QImage brick = brickPixmap(image).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(brick.size(), QSize(brickImageSize, brickImageSize));
        QCOMPARE(brick, sheet.copy(0, image * brickImageSize, brickImageSize, brickImageSize));
    }
    // Each kind has a picture of its own.
    QVERIFY(brickPixmap(1).toImage() != brickPixmap(2).toImage());
}

void TestUiStyle::windowFontForTheWindowsDesktopFontForReading() {
    const QFont desktop = QApplication::font();
    QVERIFY2(desktop != windowFont(), "the desktop font must differ for this test to tell");
    installWindowFont();
    QCOMPARE(QApplication::font(), windowFont());

    // Menus and the windows laid out with the main window take the window font.
    QMenu menu;
    QCOMPARE(menu.font(), windowFont());
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Level"), &window);
    QCOMPARE(label->font(), windowFont());

    // Message boxes and other dialogs, and the guide, keep the desktop's font, their text with
    // them, from the moment they are made ready to show.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("KRV"), QStringLiteral("Text"));
    box.ensurePolished();
    QCOMPARE(box.font(), desktop);
    const QList<QLabel*> boxLabels = box.findChildren<QLabel*>();
    QVERIFY(!boxLabels.isEmpty());
    for (const QLabel* boxLabel : boxLabels)
        QCOMPARE(boxLabel->font(), desktop);
    // A dialog laid out to the pixel keeps the font it was laid out for.
    AboutDialog about;
    about.ensurePolished();
    QCOMPARE(about.font().family(), windowFont().family());
    QCOMPARE(about.font().pixelSize(), windowFont().pixelSize());

    GuideWindow guide(builtInGuide());
    guide.ensurePolished();
    QCOMPARE(guide.font(), desktop);
    QCOMPARE(guide.findChild<QTextBrowser*>()->font(), desktop);
}

QTEST_MAIN(TestUiStyle)
#include "tst_uistyle.moc"
