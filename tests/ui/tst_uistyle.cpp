// SPDX-License-Identifier: GPL-2.0-or-later
// The program's pictures as the windows get them, and which windows take the window font.

#include "aboutdialog.h"
#include "guidewindow.h"
#include "uistyle.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QtEndian>

using namespace krv;

class TestUiStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plainBitmapReadsAsQtDoes_data();
    void plainBitmapReadsAsQtDoes();
    void plainBitmapRefusesOtherLayouts_data();
    void plainBitmapRefusesOtherLayouts();
    void brickPicturesAreTheSheetsSquares();
    void windowFontForTheWindowsDesktopFontForReading();
};

namespace {

QByteArray resourceBytes(const QString& path) {
    loadResources();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestUiStyle::plainBitmapReadsAsQtDoes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bricks") << QStringLiteral(":/krv/bricks.bmp") << QSize(32, 14 * 32);
    QTest::newRow("logo") << QStringLiteral(":/krv/logo.bmp") << QSize(73, 36);
}

void TestUiStyle::plainBitmapReadsAsQtDoes() {
    // The same picture, pixel for pixel and alpha for alpha, as Qt's own BMP reader gives.
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QByteArray bytes = resourceBytes(path);
    QVERIFY(!bytes.isEmpty());
    const QImage plain = plainBitmap(bytes);
    QCOMPARE(plain.size(), size);

    QImageReader reader(path, "bmp");
    const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!expected.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(plain, expected);
    // The pictures stand on a clear ground: both clear and solid pixels are there.
    QSet<int> alphas;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            alphas.insert(qAlpha(plain.pixel(x, y)));
    QVERIFY(alphas.contains(0));
    QVERIFY(alphas.contains(255));
    QCOMPARE(resourceImage(path), plain);
}

void TestUiStyle::plainBitmapRefusesOtherLayouts_data() {
    // The bricks' sheet with one 32-bit number of its headers changed, or cut short.
    QTest::addColumn<int>("at");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("keptBytes");
    const int unchanged = -1;
    const int whole = -1;
    const int size = 57466;
    QTest::newRow("a PNG") << 0 << quint32(0x474E5089) << whole;
    QTest::newRow("24 bits a pixel") << 28 << quint32(24) << whole;
    QTest::newRow("no bit fields") << 30 << quint32(0) << whole;
    QTest::newRow("red and blue swapped") << 54 << quint32(0x000000FF) << whole;
    QTest::newRow("no alpha") << 66 << quint32(0) << whole;
    QTest::newRow("top row first") << 22 << quint32(-448) << whole;
    QTest::newRow("no width") << 18 << quint32(0) << whole;
    QTest::newRow("pixels start inside the header") << 10 << quint32(20) << whole;
    QTest::newRow("pixels beyond the end") << 10 << quint32(0x7FFFFFF0) << whole;
    QTest::newRow("last row cut short") << unchanged << quint32(0) << size - 4;
    QTest::newRow("header cut short") << unchanged << quint32(0) << 60;
}

void TestUiStyle::plainBitmapRefusesOtherLayouts() {
    // Any other file gives no picture rather than a wrong one, and never a read past its end.
    QFETCH(int, at);
    QFETCH(quint32, value);
    QFETCH(int, keptBytes);
    QByteArray file = resourceBytes(QStringLiteral(":/krv/bricks.bmp"));
    QCOMPARE(file.size(), 57466);
    QVERIFY(!plainBitmap(file).isNull());
    if (at >= 0)
        qToLittleEndian<quint32>(value, file.data() + at);
    if (keptBytes >= 0)
        file.truncate(keptBytes);
    // A copy of just the bytes kept, so the sanitizer sees a read beyond them.
    const QByteArray exact(file.constData(), file.size());
    QVERIFY(plainBitmap(exact).isNull());
}

void TestUiStyle::brickPicturesAreTheSheetsSquares() {
    const QImage sheet = resourceImage(QStringLiteral(":/krv/bricks.bmp"));
    for (int image = 0; image < 14; ++image) {
        const QImage brick = brickPicture(image).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(brick.size(), QSize(brickPictureSize, brickPictureSize));
        QCOMPARE(brick,
                 sheet.copy(0, image * brickPictureSize, brickPictureSize, brickPictureSize));
    }
    // Each kind has a picture of its own.
    QVERIFY(brickPicture(1).toImage() != brickPicture(2).toImage());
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
