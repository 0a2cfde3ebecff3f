// SPDX-License-Identifier: GPL-2.0-or-later
// The program's other windows open wholly on the screen of the main window, wherever that stands
// and at every scale (this test runs once more at QT_SCALE_FACTOR=2); the About box and the
// progress window follow the application's colours with readable labels.
#include "aboutdialog.h"
#include "contrastratio.h"
#include "errorbox.h"
#include "guidewindow.h"
#include "leveloverview.h"
#include "model/levelsetdocument.h"
#include "qtprompts.h"
#include "readprogresswindow.h"
#include "screenplacement.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace krv;

namespace {

enum class Window { Overview, About, Guide, Progress, Warning, FileDialog };

/** The dark palette of a dark colour scheme, as Fusion would show it. */
QPalette darkPalette() {
    QPalette dark;
    const QColor face(53, 53, 53);
    const QColor light(230, 230, 230);
    dark.setColor(QPalette::Window, face);
    dark.setColor(QPalette::WindowText, light);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, face);
    dark.setColor(QPalette::Text, light);
    dark.setColor(QPalette::Button, face);
    dark.setColor(QPalette::ButtonText, light);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    // Setting a role without a group sets it for all groups, so the Disabled colours must come
    // after the general ones or they would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return dark;
}

} // namespace

class TestScreenPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitIntoArea_data();
    void fitIntoArea();
    void opensOnScreen_data();
    void opensOnScreen();
    void readableLabels_data();
    void readableLabels();
    void cleanup();
};

void TestScreenPlacement::fitIntoArea_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("inside stays") << QRect(100, 100, 200, 100) << QRect(100, 100, 200, 100);
    // In the 800 by 600 area the right side would reach 700 + 200 = 900, 100 too far, so x goes
    // from 700 to 600. Frames are moved, never shrunk.
    QTest::newRow("past the right edge") << QRect(700, 100, 200, 100) << QRect(600, 100, 200, 100);
    QTest::newRow("past the bottom") << QRect(100, 550, 200, 100) << QRect(100, 500, 200, 100);
    QTest::newRow("above and left") << QRect(-50, -20, 200, 100) << QRect(0, 0, 200, 100);
    // 900 by 700 cannot fit, so the top left corner wins and the overhang goes to the right and
    // bottom.
    QTest::newRow("too large keeps its title bar")
        << QRect(300, 300, 900, 700) << QRect(0, 0, 900, 700);
}

void TestScreenPlacement::fitIntoArea() {
    QFETCH(QRect, frame);
    QFETCH(QRect, placed);
    // The qualifier is needed: the test method of the same name hides the free function here.
    QCOMPARE(krv::fitIntoArea(frame, QRect(0, 0, 800, 600)), placed);
}

void TestScreenPlacement::opensOnScreen_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("atRightEdge");
    const std::pair<const char*, Window> windows[] = {
        {"overview", Window::Overview}, {"about", Window::About},
        {"guide", Window::Guide},       {"progress", Window::Progress},
        {"warning", Window::Warning},   {"file dialog", Window::FileDialog}};
    for (const auto& [name, window] : windows) {
        QTest::addRow("%s, main window in the middle", name) << window << false;
        QTest::addRow("%s, main window at the right edge", name) << window << true;
    }
}

void TestScreenPlacement::opensOnScreen() {
    QFETCH(Window, window);
    QFETCH(bool, atRightEdge);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    // The main window's stand-in: its size, at the place given.
    QWidget main;
    main.setWindowTitle(QStringLiteral("main"));
    // The available area is in scaled units, so a scale of 2 halves it. An area 400 wide gives a
    // window of 360 instead of 546.
    main.resize(qMin(546, area.width() - 40), qMin(300, area.height() - 40));
    // QRect::right() is the last column inside, hence the + 1: in an area 800 wide from 0, a 546
    // wide window goes to 799 - 546 + 1 = 254 and covers 254 to 799.
    main.move(atRightEdge ? QPoint(area.right() - main.width() + 1, area.top() + 20)
                          : area.center() - QPoint(main.width() / 2, main.height() / 2));
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    LevelSetDocument document;
    QtPrompts prompts(&main);
    // Declared after main so that it is destroyed first: a window that is also a child of main
    // then leaves its parent before main deletes its children.
    std::unique_ptr<QWidget> shown;
    // Stays empty unless a window is measured, which the check after the switch reports as not
    // opened.
    QRect placed;
    // A modal box or dialog is looked at once its loop has handled what came before, then
    // closed.
    const auto measureModal = [&placed] {
        QTimer::singleShot(0, [&placed] {
            QTimer::singleShot(0, [&placed] {
                // A failing QVERIFY leaves only this lambda; the test itself goes on and then
                // fails on the empty rectangle.
                QWidget* modal = QApplication::activeModalWidget();
                QVERIFY(modal);
                placed = modal->frameGeometry();
                // Closing ends the modal loop; without it the prompt would never return and the
                // test would hang.
                modal->close();
            });
        });
    };
    switch (window) {
    case Window::Overview: {
        // With the main window at the right edge of an area ending at 799, the move below asks for
        // x = 807 or more, wholly off the screen, so the window has to be brought back when it
        // opens.
        auto* overview = new LevelOverview(
            document,
            [&prompts](const std::function<void()>& a) { return runUserAction(prompts, a); },
            &main);
        // Where the main window puts it: beside its right edge.
        overview->move(main.frameGeometry().topRight() + QPoint(8, 0));
        shown.reset(overview);
        break;
    }
    case Window::About:
        shown = std::make_unique<AboutDialog>();
        break;
    case Window::Guide:
        shown = std::make_unique<GuideWindow>(builtInGuide(), &main);
        break;
    case Window::Progress: {
        auto* progress = new ReadProgressWindow;
        shown.reset(progress);
        // Shows the window by itself, so it is measured here and left out of the common show()
        // below.
        progress->setReading(true);
        placed = progress->frameGeometry();
        break;
    }
    case Window::Warning:
        // Must be set up before the prompt opens, since warn() returns only after the box is
        // closed.
        measureModal();
        prompts.warn(QStringLiteral("A warning long enough to make the box wider than a button."));
        break;
    case Window::FileDialog:
        measureModal();
        prompts.chooseOpenFile(FileRequest{QStringLiteral("Open"),
                                           QStringLiteral("Asm Files (.z80, .asm)"),
                                           {QStringLiteral("*.z80")},
                                           {},
                                           QStringLiteral("z80"),
                                           {},
                                           true});
        break;
    }
    // The modal cases leave the pointer null and have filled in their rectangle already.
    if (shown && window != Window::Progress) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        placed = shown->frameGeometry();
    }
    QVERIFY2(!placed.isEmpty(), "the window did not open");
    // A window that cannot be made as small as the screen keeps its top left corner on it.
    const bool fits = placed.left() >= area.left() && placed.top() >= area.top() &&
                      (placed.right() <= area.right() || placed.width() > area.width()) &&
                      (placed.bottom() <= area.bottom() || placed.height() > area.height());
    // The overhang is excused per direction: on an area 800 wide, a 900 wide window passes at x =
    // 0 but fails at x = -1.
    QVERIFY2(fits, qPrintable(QStringLiteral("opened at %1,%2 %3x%4 on a screen of %5x%6")
                                  .arg(placed.x())
                                  .arg(placed.y())
                                  .arg(placed.width())
                                  .arg(placed.height())
                                  .arg(area.width())
                                  .arg(area.height())));
}

void TestScreenPlacement::readableLabels_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("about");
    QTest::newRow("About box, default palette") << false << true;
    QTest::newRow("About box, dark palette") << true << true;
    QTest::newRow("progress window, default palette") << false << false;
    QTest::newRow("progress window, dark palette") << true << false;
}

void TestScreenPlacement::readableLabels() {
    QFETCH(bool, dark);
    QFETCH(bool, about);
    // Fusion takes its colours from the palette, whereas a native style may draw its own. It is
    // set first because the default palette is read from the current style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette scheme = dark ? darkPalette() : QApplication::style()->standardPalette();
    QApplication::setPalette(scheme);

    std::unique_ptr<QWidget> window;
    if (about)
        window = std::make_unique<AboutDialog>();
    else
        window = std::make_unique<ReadProgressWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QColor face = window->palette().color(QPalette::Window);
    // The face follows the scheme: dark in a dark one.
    QCOMPARE(face.lightness() < 128, dark);
    // The window itself is in the list, so there is something to check even if it has no label
    // with text. Labels without text, such as pictures, are left out.
    QList<QWidget*> texts = {window.get()};
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label;
    for (QWidget* text : texts) {
        // Uses the role each widget draws its text with, so a label given another role is judged
        // by its real colour.
        const double contrast =
            krv::test::contrastRatio(text->palette().color(text->foregroundRole()), face);
        QVERIFY2(contrast >= 4.5,
                 qPrintable(
                     QStringLiteral("%1: %2:1").arg(text->objectName()).arg(contrast, 0, 'f', 2)));
    }
    if (about) {
        // The logo stands out from the face as a picture must: 3:1 at least.
        auto* logo = window->findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(logo);
        // Grabs the label as drawn, so the logo's clear pixels count with the background behind
        // them.
        const QImage shown = logo->grab().toImage();
        // 1 is the lowest possible ratio, that of two equal colours. The loop keeps the highest
        // one found, so a single pixel reaching 3 is enough.
        double strongest = 1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                strongest =
                    std::max(strongest, krv::test::contrastRatio(shown.pixelColor(x, y), face));
        }
        QVERIFY2(strongest >= 3, qPrintable(QStringLiteral("logo: %1:1").arg(strongest)));
    }
}

// Qt Test runs this after every data row, failed ones included, so a dark palette does not reach
// the next row. The Fusion style stays set.
void TestScreenPlacement::cleanup() {
    QApplication::setPalette(QApplication::style()->standardPalette());
}

QTEST_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
