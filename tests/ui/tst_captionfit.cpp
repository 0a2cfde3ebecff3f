// SPDX-License-Identifier: GPL-2.0-or-later
// Captions fitted to a fixed layout in a font wider than the one it was drawn for: a small layout
// of the window's kinds (a bevel holding a label sized to its caption beside a field, a check
// box, a push button and a fixed label) in the window's font and in larger ones. Once fitted, the
// layout checks find nothing cut, outside or overlapping; a caption that fits keeps the font.

#include "captionfit.h"
#include "layoutchecks.h"
#include "uistyle.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace krv;

class TestCaptionFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layoutHoldsInAnyFont_data();
    void layoutHoldsInAnyFont();
    void fittingCaptionKeepsTheFont();
    void shorterCaptionGetsTheFontBack();
};

namespace {

/** A bevel with the window's kinds of caption in places drawn for the window's font. */
struct SmallLayout {
    QWidget area;
    QFrame* bevel = new QFrame(&area);
    QLabel* sized = new QLabel(&area);
    QLineEdit* field = new QLineEdit(&area);
    QCheckBox* check = new QCheckBox(&area);
    QPushButton* button = new QPushButton(&area);
    QLabel* fixed = new QLabel(&area);

    SmallLayout(const QFont& font, const QString& text) {
        area.setFont(font);
        area.resize(300, 120);
        bevel->setObjectName(QStringLiteral("bevel"));
        bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
        bevel->setGeometry(10, 10, 200, 100);
        bevel->lower();
        sized->setObjectName(QStringLiteral("sized"));
        sized->setText(text);
        sized->move(15, 15);
        sized->adjustSize();
        field->setObjectName(QStringLiteral("field"));
        field->setGeometry(90, 14, 60, 21);
        check->setObjectName(QStringLiteral("check"));
        check->setText(text + text);
        check->setGeometry(15, 40, 100, 17);
        button->setObjectName(QStringLiteral("button"));
        button->setText(text);
        button->setGeometry(15, 62, 66, 21);
        fixed->setObjectName(QStringLiteral("fixed"));
        fixed->setText(text);
        fixed->setGeometry(90, 66, 70, 13);
    }

    void fit() {
        fitIntoPlace(sized);
        fitIntoPlace(check);
        fitCaption(button);
        fitCaption(fixed);
    }

    QStringList problems() const {
        QStringList found;
        for (const QString& name : test::cutCaptions(&area))
            found << name + QStringLiteral(" is cut");
        for (const QString& name : test::controlsOutside(&area))
            found << name + QStringLiteral(" leaves its parent");
        for (const QString& pair : test::overlappingControls(&area))
            found << pair + QStringLiteral(" overlap");
        return found;
    }
};

QFont windowFontAt(int extraPixels) {
    QFont font = windowFont();
    font.setPixelSize(QFontInfo(font).pixelSize() + extraPixels);
    return font;
}

} // namespace

// Every case here measures captions.
void TestCaptionFit::initTestCase() {
    if (const char* reason = krv::test::noFontToMeasureWith())
        QSKIP(reason);
}

void TestCaptionFit::layoutHoldsInAnyFont_data() {
    QTest::addColumn<int>("extraPixels");
    QTest::addColumn<QString>("text");
    QTest::newRow("a long caption") << 0 << QStringLiteral("Level entfernen");
    QTest::newRow("one pixel larger") << 1 << QStringLiteral("Level löschen");
    QTest::newRow("two pixels larger") << 2 << QStringLiteral("Supprimer");
    // Taller than the fixed label, too.
    QTest::newRow("three pixels larger") << 3 << QStringLiteral("Löschen");
}

void TestCaptionFit::layoutHoldsInAnyFont() {
    QFETCH(int, extraPixels);
    QFETCH(QString, text);
    SmallLayout layout(windowFontAt(extraPixels), text);
    // The checks see what the font does to the layout as it was drawn.
    QVERIFY(!layout.problems().isEmpty());

    layout.fit();
    const QStringList problems = layout.problems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(", "))));
    // The check box took more of its bevel before its caption was set smaller, and the label
    // sized to its caption stops short of the field beside it.
    QVERIFY(layout.check->width() > 100);
    QVERIFY(layout.check->geometry().right() < layout.bevel->geometry().right());
    QVERIFY(layout.sized->geometry().right() < layout.field->x());
}

void TestCaptionFit::fittingCaptionKeepsTheFont() {
    SmallLayout layout(windowFont(), QStringLiteral("OK"));
    layout.fit();
    QVERIFY(layout.problems().isEmpty());
    for (const QWidget* control :
         {static_cast<QWidget*>(layout.sized), static_cast<QWidget*>(layout.check),
          static_cast<QWidget*>(layout.button), static_cast<QWidget*>(layout.fixed)}) {
        QCOMPARE(control->font(), layout.area.font());
        QVERIFY(!control->testAttribute(Qt::WA_SetFont));
    }
    QCOMPARE(layout.check->width(), 100);
}

// A caption fitted again, as the status line's state word is when it changes, is set in the
// window's font once it fits there.
void TestCaptionFit::shorterCaptionGetsTheFontBack() {
    SmallLayout layout(windowFont(), QStringLiteral("Unverändert, lange"));
    fitCaption(layout.button);
    QVERIFY(QFontInfo(layout.button->font()).pixelSize() < QFontInfo(windowFont()).pixelSize());
    layout.button->setText(QStringLiteral("Geändert"));
    fitCaption(layout.button);
    QCOMPARE(layout.button->font(), layout.area.font());
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
