// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/activity.h"
#include "commands/documentfiles.h"
#include "levelfile/levelfilereader.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "readprogresswindow.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using namespace krv;

namespace {

// One readingProgress report, paired with what the window showed when it arrived. The reports are
// collected during the read and checked after it, because a QCOMPARE that fails inside a lambda
// returns from the lambda only, not from the test.
struct Step {
    int level;
    int count;
    int barValue;
    int barMaximum;
    bool visible;
};

} // namespace

// QTest runs the private slots as tests, and readingAFile once per row of its _data slot. Each
// test makes its own window, so no window state carries over from one to the next.
class TestFrmWait : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frame();
    void showsWhileReading();
    void hidesWhenReadingFails();
    void readingAFile_data();
    void readingAFile();
    void paintedOnTheScreenWhileReading();
    void inputAndTimersWaitForTheRead();
};

void TestFrmWait::frame() {
    ReadProgressWindow wait;
    QCOMPARE(wait.windowTitle(), QStringLiteral("Processsing, Please Wait"));
    QCOMPARE(wait.size(), QSize(300, 38));
    // Equal limits keep the window at its one size.
    QCOMPARE(wait.minimumSize(), wait.maximumSize());
    const Qt::WindowFlags flags = wait.windowFlags();
    // The type is compared whole, through the mask: Qt::Tool shares bits with other window types,
    // so testing it as a single flag would also match a plain dialog.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(wait.bar()->objectName(), QStringLiteral("bar"));
    // The bar sits centred in the 300 by 38 window: 12 + 276 + 12 = 300 across and 11 + 16 + 11 =
    // 38 down.
    QCOMPARE(wait.bar()->geometry(), QRect(12, 11, 276, 16));
    QCOMPARE(wait.bar()->minimum(), 0);
    QCOMPARE(wait.bar()->maximum(), 100);
    QVERIFY(!wait.isVisible());
}

void TestFrmWait::showsWhileReading() {
    Activity activity;
    ReadProgressWindow wait;
    wait.follow(activity);
    {
        // The scope's lifetime is the reading: the window is up as soon as it is made, before any
        // progress, and gone once the block closes.
        Activity::ReadingScope reading(&activity);
        QVERIFY(wait.isVisible());
        reading.progress(2, 5);
        QCOMPARE(wait.bar()->maximum(), 5);
        QCOMPARE(wait.bar()->value(), 2);
    }
    QVERIFY(!wait.isVisible());
    // The bar held 2 inside the block, so a value left over from the finished reading would show
    // here.
    QCOMPARE(wait.bar()->value(), 0);
}

void TestFrmWait::hidesWhenReadingFails() {
    Activity activity;
    ReadProgressWindow wait;
    wait.follow(activity);
    try {
        Activity::ReadingScope reading(&activity);
        reading.progress(1, 3);
        // Unwinding destroys the scope before the handler runs, so the window has to hide without
        // any call that ends the reading.
        throw Error(QStringLiteral("I/O error 5"));
    } catch (const Error&) {
    }
    QVERIFY(!wait.isVisible());
    QCOMPARE(wait.bar()->value(), 0);
}

void TestFrmWait::readingAFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("fails");
    QTest::newRow("three levels") << "three-levels.z80" << 3 << false;
    QTest::newRow("one level") << "new-level-set.z80" << 1 << false;
    // This load fails before any level is read, hence no steps, yet the window must still have
    // been shown.
    QTest::newRow("a missing file") << "no-such-file.z80" << 0 << true;
}

void TestFrmWait::readingAFile() {
    QFETCH(QString, file);
    QFETCH(int, levels);
    QFETCH(bool, fails);
    LevelSetDocument document;
    Activity activity;
    ReadProgressWindow wait;
    // Following comes before the connections below: Qt calls a signal's slots in the order they
    // were connected, so the lambdas see the window after it has reacted.
    wait.follow(activity);
    bool shown = false;
    QList<Step> steps;
    connect(&activity, &Activity::readingChanged, &wait, [&](bool reading) {
        if (reading)
            shown = wait.isVisible();
    });
    connect(&activity, &Activity::readingProgress, &wait, [&](int level, int count) {
        steps << Step{level, count, wait.bar()->value(), wait.bar()->maximum(), wait.isVisible()};
    });

    bool failed = false;
    try {
        loadDocument(document, QStringLiteral(KRV_TEST_DATA "/") + file, &activity);
    } catch (const Error&) {
        failed = true;
    }
    QCOMPARE(failed, fails);
    QVERIFY(shown);
    QCOMPARE(steps.size(), levels);
    // For three levels the steps must be 1, 2 and 3 of 3, in order; for the missing file the list
    // is empty and the loop does nothing.
    for (int n = 0; n < steps.size(); ++n) {
        QCOMPARE(steps[n].level, n + 1);
        QCOMPARE(steps[n].barValue, n + 1);
        QCOMPARE(steps[n].barMaximum, levels);
        QVERIFY(steps[n].visible);
    }
    QVERIFY(!wait.isVisible());
    QCOMPARE(wait.bar()->value(), 0);
}

// The reading holds the window's thread until it ends, so the window must be on the screen,
// painted, before then: what the screen shows of it is the window as it paints itself, its bar at
// each level as the level is read.
void TestFrmWait::paintedOnTheScreenWhileReading() {
    LevelSetDocument document;
    Activity activity;
    ReadProgressWindow wait;
    wait.follow(activity);
    QList<int> shownValues;
    QStringList differences;
    const auto compareScreen = [&](const QString& when) {
        // This takes the pixels actually on the screen, while grab() below renders the widget
        // anew, so they differ if a change has not reached the screen yet.
        const QImage onScreen = wait.screen()->grabWindow(wait.winId()).toImage();
        const QImage painted = wait.grab().toImage();
        // Both go to one format first, since images of different formats do not compare equal.
        if (onScreen.convertToFormat(QImage::Format_RGB32) !=
            painted.convertToFormat(QImage::Format_RGB32))
            differences << when;
    };
    connect(&activity, &Activity::readingChanged, &wait, [&](bool reading) {
        if (reading)
            compareScreen(QStringLiteral("shown"));
    });
    connect(&activity, &Activity::readingProgress, &wait, [&](int level, int count) {
        shownValues << wait.bar()->value();
        compareScreen(QStringLiteral("level %1 of %2").arg(level).arg(count));
    });

    VERIFY_NO_ERROR(
        loadDocument(document, QStringLiteral(KRV_TEST_DATA "/three-levels.z80"), &activity));

    // Without this check, a read that reported no levels would leave few comparisons made and
    // could still pass.
    QCOMPARE(shownValues, (QList<int>{1, 2, 3}));
    QVERIFY2(differences.isEmpty(),
             qPrintable(QStringLiteral("not on the screen as painted when ") +
                        differences.join(QStringLiteral(", "))));
}

// The reading runs inside one command, holding this thread until it ends. While the progress
// window waits to be shown, the window system's events are handled, but the user's input and the
// program's timers wait for the reading's end, so that no other command starts in the middle of
// it.
void TestFrmWait::inputAndTimersWaitForTheRead() {
    QLineEdit field;
    field.show();
    field.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    LevelSetDocument document;
    Activity activity;
    ReadProgressWindow wait;
    wait.follow(activity);
    QStringList happened;
    connect(&activity, &Activity::readingChanged, &wait, [&](bool reading) {
        happened << (reading ? QStringLiteral("start") : QStringLiteral("end"));
    });
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &wait, [&] { happened << QStringLiteral("timer"); });
    connect(&field, &QLineEdit::textEdited, &wait,
            [&](const QString& text) { happened << QStringLiteral("typed ") + text; });
    // A zero timer is due at once, so any handling of timers during the read would put "timer"
    // between "start" and "end".
    timer.start(0);
    // A key the user pressed just before, still waiting among the window system's events.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Asynchronous delivery queues the key and returns, so it is still waiting when the load
        // begins.
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            field.windowHandle(), type, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    }

    VERIFY_NO_ERROR(
        loadDocument(document, QStringLiteral(KRV_TEST_DATA "/three-levels.z80"), &activity));

    QCOMPARE(happened, (QStringList{QStringLiteral("start"), QStringLiteral("end")}));
    QVERIFY(wait.windowModality() == Qt::ApplicationModal);
    // Afterwards they come, the key to the window it was pressed in, which has the keyboard again.
    QTRY_COMPARE(happened.size(), 4);
    // The order in which the timer and the key arrive is left open, so each is looked for by
    // itself.
    QVERIFY2(happened.contains(QStringLiteral("timer")), qPrintable(happened.join(u',')));
    QVERIFY2(happened.contains(QStringLiteral("typed x")), qPrintable(happened.join(u',')));
    QTRY_VERIFY(field.isActiveWindow());
}

// QTEST_MAIN supplies the application object that the widgets need.
QTEST_MAIN(TestFrmWait)
#include "tst_readprogresswindow.moc"
