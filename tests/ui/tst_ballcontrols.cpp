// SPDX-License-Identifier: GPL-2.0-or-later
#include "clampingspinbox.h"
#include "levelfile/levelfilereader.h"
#include "model/ballscale.h"
#include "testfiles.h"
#include "uistyle.h"
#include "windowfixture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>

#include <algorithm>

using namespace krv;
using krv::test::EditorWindows;

namespace {

// Where the board stands in the window.
constexpr int boardLeft = 15;
// Points on the board are given as offsets from this corner, so the test that presses (100, 50)
// clicks at (115, 110), and a marker at the board's own corner stands at (15, 60).
constexpr int boardTop = 60;

/** Puts `text` into a field the way a user pastes it: click, Ctrl+A, Ctrl+V. */
void pasteInto(EditorWindows& w, const QString& name, const QString& text) {
    // This replaces the clipboard of the whole application, which outlives the window and the
    // test. A test that pastes therefore sets its own text first and relies on nothing left there
    // before.
    QGuiApplication::clipboard()->setText(text);
    QWidget* field = w.find(name);
    // geometry() is relative to the field's parent, while spinArrowCentre() hands clickAt() a
    // point in the client area. The two agree only for a field whose parent has the same origin as
    // the client area.
    clickAt(w, field->geometry().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected the old text, so Delete empties the field as a user would. For any other
    // text the paste replaces the selection in one change, unlike typing, which changes the field
    // once per key.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

/** The centre of the up or down arrow of a spin field, in the client area's coordinates. */
QPoint spinArrowCentre(EditorWindows& w, const QString& name, QStyle::SubControl arrow) {
    auto* spin = w.find<QSpinBox>(name);
    // A spin box's own initStyleOption() is protected, so the option is filled by hand: initFrom()
    // supplies the rectangle, state and palette, and the lines after it ask for the sub-controls
    // with both arrows enabled. The style then computes the arrow's place, so the click finds it
    // in whichever style is in force.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect rect = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
    // The style's rectangle is in the spin box's own coordinates. mapTo() needs the client area to
    // be an ancestor of the field.
    return spin->mapTo(w.client(), rect.center());
}

/** A click on the up or down arrow of a spin field. */
void clickSpinArrow(EditorWindows& w, const QString& name, QStyle::SubControl arrow) {
    clickAt(w, spinArrowCentre(w, name, arrow));
}

/**
 * When each step of a spin field's arrow held down for `held` ms came, in ms after the press:
 * the press's own step first.
 */
QList<qint64> heldArrowSteps(EditorWindows& w, const QString& name, QStyle::SubControl arrow,
                             int held) {
    auto* spin = w.find<QSpinBox>(name);
    QElapsedTimer clock;
    QList<qint64> steps;
    // The lambda holds references to the two locals above and has no context object that would end
    // the connection, so it must be disconnected before this function returns. Otherwise a later
    // change of the value would write into a list that is gone.
    const QMetaObject::Connection counting =
        QObject::connect(spin, &QSpinBox::valueChanged, [&] { steps << clock.elapsed(); });
    // The press goes to the native window handle rather than to the spin box, so the point has to
    // be in the window's coordinates: the arrow is found in the client area and then mapped up to
    // the window.
    const QPoint at = w.client()->mapTo(&w.window, spinArrowCentre(w, name, arrow));
    // Started right before the press, so that the first entry is the delay of the press's own
    // step. No elapsed time may be read earlier, since the clock is not valid until it is started.
    clock.start();
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, at);
    // qWait() keeps the event loop running while the button is down. A plain sleep would hold up
    // the timers that produce the repeated steps.
    QTest::qWait(held);
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, at);
    QObject::disconnect(counting);
    return steps;
}

/** Types `text` key by key, characters beyond ASCII included. */
void typeText(QWidget* widget, const QString& text) {
    // Each character travels as the text of the key event, with Key_unknown as the key, so that
    // one without a key code of its own, such as the euro sign, can be typed. The loop goes by
    // QChar: a character beyond U+FFFF would arrive as two separate halves.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The marker's top left corner, with the board's offset included. A new set has its ball at 5, 5:
// 5 * 2.9 = 14.5 goes to the even 14 and 5 * 2.33 = 11.65 to 12, which gives (15 + 14, 60 + 12) =
// (29, 72).
QPoint ballAt(EditorWindows& w) {
    return krv::test::ballGeometry(w).topLeft();
}

} // namespace

// Drives the ball fields, the move-ball overlay and the level set's settings through clicks and
// keys, then compares the controls, the document, the marker and the status bar. Each test but
// settingTakesOnlyWholeNumbers() builds its own EditorWindows and so starts from a new level set.
// What the tests share is the application: its clipboard, palette and style. Qt Test calls each
// slot once for every row of the slot of the same name ending in _data, or once if there is none.
class TestBallControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedDigitsMoveMarker();
    void fieldPlacesMarker_data();
    void fieldPlacesMarker();
    void overlayPlacesBall_data();
    void overlayPlacesBall();
    void overlayTakesThePress();
    void showBall();
    void settingEdits_data();
    void settingEdits();
    void spinFieldsKeepTheirRanges_data();
    void spinFieldsKeepTheirRanges();
    void ballFieldsOnButtonFace_data();
    void ballFieldsOnButtonFace();
    void heldSpinArrowRepeats_data();
    void heldSpinArrowRepeats();
    void nameFieldTakesWhatAFileHolds();
    void refusedNameKeySaysWhy_data();
    void refusedNameKeySaysWhy();
    void leftBallFieldShowsTheStoredValue();
    void leftBallFieldRefusesANonInteger();
    void typedSettingIsClampedOnLeaving_data();
    void typedSettingIsClampedOnLeaving();
    void typedTextIsWhatASaveWrites_data();
    void typedTextIsWhatASaveWrites();
    void settingTakesOnlyWholeNumbers_data();
    void settingTakesOnlyWholeNumbers();
    void refusedKeysLeaveTheText();
    void newLevelSetResetsControls();
    void textFieldsSkippedByTab();
};

// Typing 10 and 20 into the ball fields, key by key.
void TestBallControls::typedDigitsMoveMarker() {
    EditorWindows w;
    auto* x = w.find<QLineEdit>(QStringLiteral("edtBallX"));
    clickAt(w, x->geometry().center());
    // Selecting the old 5 lets the first digit replace it. Without this the digits would be added
    // to the 5 already in the field.
    QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(x, QStringLiteral("10"));
    // 10 * 2.9 = 29 for the column. The row still holds 5, and 5 * 2.33 = 11.65 rounds to 12. The
    // field has not been left yet, so the marker follows the typing itself.
    QCOMPARE(ballAt(w), QPoint(15 + 29, 60 + 12));
    auto* y = w.find<QLineEdit>(QStringLiteral("edtBallY"));
    clickAt(w, y->geometry().center());
    QTest::keyClick(y, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(y, QStringLiteral("20"));
    // 20 * 2.33 = 46.6 rounds to 47, and 60 + 47 = 107. The column keeps its 15 + 29 = 44.
    QCOMPARE(ballAt(w), QPoint(44, 107));
    QCOMPARE(w.window.document().ballXText(), QStringLiteral("10"));
    QCOMPARE(w.window.document().ballYText(), QStringLiteral("20"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
}

// Each row changes one field and leaves the other at 5, so the other coordinate is that of
// `start`. A column is multiplied by 2.9 and a row by 2.33, and a half goes to the even neighbour.
void TestBallControls::fieldPlacesMarker_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("ball");
    // Where the ball of a new set stands, from 14.5 to the even 14 and 11.65 to 12. Rows whose
    // text is no number, or a place beyond the board, expect it unchanged: the marker stays where
    // it last had a valid place.
    const QPoint start(15 + 14, 60 + 12);
    QTest::newRow("X 10") << "edtBallX"
                          << "10" << QPoint(44, start.y());
    QTest::newRow("X 0, the left edge") << "edtBallX"
                                        << "0" << QPoint(15, start.y());
    QTest::newRow("X 83, the last inside") << "edtBallX"
                                           << "83" << QPoint(15 + 241, start.y());
    QTest::newRow("X 15, 43.5 to the even 44") << "edtBallX"
                                               << "15" << QPoint(59, start.y());
    QTest::newRow("X 25, 72.5 to the even 72") << "edtBallX"
                                               << "25" << QPoint(87, start.y());
    // A dollar sign starts a hexadecimal number in the ball fields: $10 is 16, and 16 * 2.9 = 46.4
    // rounds to 46. Read as decimal 10 it would give 29.
    QTest::newRow("X $10, hexadecimal 16") << "edtBallX"
                                           << "$10" << QPoint(15 + 46, start.y());
    QTest::newRow("X after spaces") << "edtBallX"
                                    << "  7" << QPoint(15 + 20, start.y());
    // 83 * 2.9 = 240.7 rounds to 241, which still counts as inside, whereas 84 * 2.9 = 243.6
    // rounds to 244 and moves nothing.
    QTest::newRow("X 84, beyond the edge") << "edtBallX"
                                           << "84" << start;
    QTest::newRow("X negative") << "edtBallX"
                                << "-1" << start;
    QTest::newRow("X abc") << "edtBallX"
                           << "abc" << start;
    QTest::newRow("X empty") << "edtBallX"
                             << "" << start;
    QTest::newRow("Y 20") << "edtBallY"
                          << "20" << QPoint(start.x(), 107);
    QTest::newRow("Y 0, the top edge") << "edtBallY"
                                       << "0" << QPoint(start.x(), 60);
    QTest::newRow("Y 65, the last inside") << "edtBallY"
                                           << "65" << QPoint(start.x(), 60 + 151);
    QTest::newRow("Y 50, 116.5 to the even 116") << "edtBallY"
                                                 << "50" << QPoint(start.x(), 176);
    // 65 * 2.33 = 151.45 rounds to 151, the last row inside. 66 * 2.33 = 153.78 rounds to 154,
    // which is refused.
    QTest::newRow("Y 66, below the edge") << "edtBallY"
                                          << "66" << start;
    QTest::newRow("Y negative") << "edtBallY"
                                << "-5" << start;
    QTest::newRow("Y abc") << "edtBallY"
                           << "abc" << start;
}

// Changes one ball field by a paste and checks it while it still has the focus. The text goes into
// the document as it stands, even `abc` or an empty one, and marks the set Modified; only the
// marker depends on whether the text names a place on the board.
void TestBallControls::fieldPlacesMarker() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QPoint, ball);
    EditorWindows w;
    pasteInto(w, field, text);
    QCOMPARE(w.find<QLineEdit>(field)->text(), text);
    const LevelSetDocument& document = w.window.document();
    QCOMPARE(field == QLatin1String("edtBallX") ? document.ballXText() : document.ballYText(),
             text);
    QCOMPARE(ballAt(w), ball);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    // A text that is not a number raises no error as long as the field is not left.
    // leftBallFieldRefusesANonInteger() covers what happens on leaving.
    QCOMPARE(w.prompts.errors(), QStringList());
}

// The press is relative to the board and is converted twice: to a ball position for the fields,
// then back to a board pixel for the marker. For (100, 50), 100 / 2.9 = 34.5 gives 34 and 50 /
// 2.33 = 21.5 gives 21; back again, 34 * 2.9 = 98.6 gives 99 and 21 * 2.33 = 48.9 gives 49, so the
// marker ends at (114, 109), a pixel off the press.
void TestBallControls::overlayPlacesBall_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QPoint>("ball");
    QTest::addColumn<QString>("modified");
    QTest::newRow("100, 50") << QPoint(100, 50) << "34"
                             << "21" << QPoint(114, 109) << "Modified";
    QTest::newRow("the top left corner") << QPoint(0, 0) << "0"
                                         << "0" << QPoint(15, 60) << "Modified";
    QTest::newRow("the bottom right corner") << QPoint(241, 151) << "83"
                                             << "65" << QPoint(15 + 241, 60 + 151) << "Modified";
    // 15 / 2.9 and 12 / 2.33 round to the 5 and 5 the ball already has: nothing changes, and
    // the marker stays at the pressed point.
    QTest::newRow("the same calculator position") << QPoint(15, 12) << "5"
                                                  << "5" << QPoint(30, 72) << "Up To Date";
    // Column 15 still stands for 5, so the X field does not change and the marker keeps the
    // pressed column, 15 + 15 = 30, instead of the 29 that a ball at 5 has. Row 50 becomes 21, and
    // the marker goes to 21 * 2.33 = 48.9, that is 49.
    QTest::newRow("only the row changes") << QPoint(15, 50) << "5"
                                          << "21" << QPoint(30, 60 + 49) << "Modified";
}

// Button1 puts the board in move-ball mode, shown by the cross cursor and the status line, and a
// single press ends it. The message `ball moved` appears even when the press stands for the
// position the ball already has; only the Modified state tells the two cases apart.
void TestBallControls::overlayPlacesBall() {
    QFETCH(QPoint, press);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QPoint, ball);
    QFETCH(QString, modified);
    EditorWindows w;
    BoardView* board = krv::test::boardView(w);
    clickControl(w, QStringLiteral("Button1"));
    QVERIFY(board->isMoveBallMode());
    QCOMPARE(board->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(w.panel(StatusBar::Panel::Message),
             QStringLiteral("Click on the \"screen\" where you would like to put the ball"));

    clickAt(w, QPoint(boardLeft, boardTop) + press);
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallX"))->text(), x);
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallY"))->text(), y);
    QCOMPARE(ballAt(w), ball);
    QVERIFY(!board->isMoveBallMode());
    QCOMPARE(w.panel(StatusBar::Panel::State), modified);
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("ball moved"));
}

// While the overlay is up, a press on the board places the ball and paints nothing, with any
// button.
void TestBallControls::overlayTakesThePress() {
    EditorWindows w;
    // With a brush chosen first, a press that got through to the cells would leave a lock on the
    // board. Without one, an empty board would prove little.
    clickControl(w, QStringLiteral("btnLock"));
    clickControl(w, QStringLiteral("Button1"));
    const QPoint onCell = krv::test::controlGeometry(w, QStringLiteral("dia55")).center();
    clickAt(w, onCell, Qt::RightButton);
    for (CellKind kind : w.window.document().board())
        QCOMPARE(kind, CellKind::None);
    // The marker goes to the press and then to the calculator pixel the press stands for.
    const QPoint pressed = onCell - QPoint(boardLeft, boardTop);
    // The expected place is worked out by the same two conversions, since it depends on where the
    // cell lies. The dereferences need a position on the board, which the centre of a cell gives.
    QCOMPARE(ballAt(w), QPoint(boardLeft + *ballColumnToBoard(boardToBallColumn(pressed.x())),
                               boardTop + *ballRowToBoard(boardToBallRow(pressed.y()))));
    QVERIFY(!krv::test::boardView(w)->isMoveBallMode());
    // The overlay is gone: the next press paints.
    clickAt(w, onCell);
    // The cell shown by dia55 is entry 5 * 8 + 4 = 44 of the board. The same point now takes the
    // lock, so the earlier press was kept away by the overlay and not by a wrong position.
    QCOMPARE(w.window.document().board()[5 * 8 + 4], CellKind::Lock);
}

// Hiding the ball is a matter of the view and not of the level set, so it does not mark the set
// Modified. The box starts checked: the first click hides the marker and the second brings it
// back.
void TestBallControls::showBall() {
    EditorWindows w;
    BoardView* board = krv::test::boardView(w);
    clickControl(w, QStringLiteral("chkShowball"));
    QVERIFY(!board->isBallShown());
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    // Hidden, the marker still follows the fields.
    pasteInto(w, QStringLiteral("edtBallX"), QStringLiteral("10"));
    clickControl(w, QStringLiteral("chkShowball"));
    QVERIFY(board->isBallShown());
    // No field was touched after the marker came back, so 15 + 29 = 44 shows that its place was
    // kept up to date while it was hidden.
    QCOMPARE(ballAt(w).x(), 44);
}

// `action` is told apart by case: `up` and `down` click an arrow of a spin field, `Up` presses the
// key, `click` and `space` work a check box, and any other word is typed as text. The expected
// values follow from a new set: new life 1, bonus 1, loopLevels 0, flipBreak 1 and the name
// `unnamed`.
void TestBallControls::settingEdits_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("modified");
    QTest::newRow("spnNewLife up arrow") << "spnNewLife"
                                         << "up"
                                         << "newLife"
                                         << "2"
                                         << "Modified";
    QTest::newRow("spnBonus up arrow") << "spnBonus"
                                       << "up"
                                       << "bonus"
                                       << "2"
                                       << "Modified";
    QTest::newRow("spnNewLife Up key") << "spnNewLife"
                                       << "Up"
                                       << "newLife"
                                       << "2"
                                       << "Modified";
    // The value is already 1, so the arrow changes nothing and the set must not be marked
    // Modified.
    QTest::newRow("spnBonus down arrow at the minimum") << "spnBonus"
                                                        << "down"
                                                        << "bonus"
                                                        << "1"
                                                        << "Up To Date";
    QTest::newRow("spnNewLife typed") << "spnNewLife"
                                      << "7"
                                      << "newLife"
                                      << "7"
                                      << "Modified";
    QTest::newRow("chkLoopLevels") << "chkLoopLevels"
                                   << "click"
                                   << "loopLevels"
                                   << "1"
                                   << "Modified";
    QTest::newRow("chkFlipBreak") << "chkFlipBreak"
                                  << "click"
                                  << "flipBreak"
                                  << "0"
                                  << "Modified";
    QTest::newRow("chkFlipBreak by the space bar") << "chkFlipBreak"
                                                   << "space"
                                                   << "flipBreak"
                                                   << "0"
                                                   << "Modified";
    QTest::newRow("edtLevelName") << "edtLevelName"
                                  << "s"
                                  << "name"
                                  << "unnameds"
                                  << "Modified";
}

// Performs one action on one control, then reads the setting back from the document, not from the
// control, so a control that changes without passing its value on is caught.
void TestBallControls::settingEdits() {
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(QString, modified);
    EditorWindows w;
    QWidget* widget = w.find(control);
    if (action == QLatin1String("up")) {
        clickSpinArrow(w, control, QStyle::SC_SpinBoxUp);
    } else if (action == QLatin1String("down")) {
        clickSpinArrow(w, control, QStyle::SC_SpinBoxDown);
    } else if (action == QLatin1String("click")) {
        clickControl(w, control);
    } else if (action == QLatin1String("space")) {
        // The focus is set directly because a click would toggle the check box by itself, and the
        // space bar would then toggle it back.
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Space);
    } else if (action == QLatin1String("Up")) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Up);
    } else {
        // A spin field's old number is selected, to be replaced by the typed one, while in the
        // name field the cursor goes to the end so that the text is added: `unnamed` and `s` make
        // `unnameds`.
        clickControl(w, control);
        if (qobject_cast<QSpinBox*>(widget))
            QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(widget, Qt::Key_End);
        QTest::keyClicks(widget, action);
    }
    const LevelSetDocument& document = w.window.document();
    const QString actual =
        setting == QLatin1String("newLife")      ? QString::number(document.newLife())
        : setting == QLatin1String("bonus")      ? QString::number(document.bonus())
        : setting == QLatin1String("loopLevels") ? QString::number(document.loopLevels())
        : setting == QLatin1String("flipBreak")  ? QString::number(document.flipBreak())
                                                 : document.name();
    QCOMPARE(actual, value);
    QCOMPARE(w.panel(StatusBar::Panel::State), modified);
}

void TestBallControls::spinFieldsKeepTheirRanges_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("spnNewLife") << "spnNewLife" << 1 << 8;
    QTest::newRow("spnBonus") << "spnBonus" << 1 << 4;
}

// Clicks each arrow more often than the range has steps, so that the value runs into both ends. It
// must stop there, neither wrapping round nor passing the end, and the document has to agree with
// the field.
void TestBallControls::spinFieldsKeepTheirRanges() {
    QFETCH(QString, control);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    EditorWindows w;
    auto* spin = w.find<QSpinBox>(control);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    // For new life that is 11 clicks: 7 lead from 1 to 8 and 4 more push against the maximum.
    // Bonus gets 7, of which 3 lead to 4. The way down repeats the same counts from the maximum.
    for (int i = 0; i < maximum + 3; ++i)
        clickSpinArrow(w, control, QStyle::SC_SpinBoxUp);
    QCOMPARE(spin->value(), maximum);
    const LevelSetDocument& document = w.window.document();
    QCOMPARE(control == QLatin1String("spnNewLife") ? document.newLife() : document.bonus(),
             maximum);
    for (int i = 0; i < maximum + 3; ++i)
        clickSpinArrow(w, control, QStyle::SC_SpinBoxDown);
    QCOMPARE(spin->value(), minimum);
    QCOMPARE(control == QLatin1String("spnNewLife") ? document.newLife() : document.bonus(),
             minimum);
}

// `changedLater` sets the palette while the window is open instead of before it is built, so that
// fields which took their colours once at the start are caught.
void TestBallControls::ballFieldsOnButtonFace_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("changedLater");
    QTest::addColumn<QString>("style");
    // No style named: the program's, chosen for the palette as the program chooses it at start.
    QTest::newRow("default palette") << false << false << QString();
    QTest::newRow("dark palette") << true << false << QString();
    QTest::newRow("dark palette chosen with the window open") << true << true << QString();
    QTest::newRow("Fusion") << false << false << "Fusion";
    QTest::newRow("Windows' style") << false << false << "windowsvista";
    QTest::newRow("Windows' style, dark palette chosen with the window open")
        << true << true << "windowsvista";
}

// The ball fields are drawn in the button face, the name field in the white (or dark) of text
// fields, in each style the program runs in, also when the colour scheme changes.
void TestBallControls::ballFieldsOnButtonFace() {
    QFETCH(bool, dark);
    QFETCH(bool, changedLater);
    QFETCH(QString, style);
    // The skip leaves the function at once, so it has to come before the palette and the style of
    // the application are touched. Style names are compared without regard to case.
    if (!style.isEmpty() && !QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("This Qt has not that style: Windows' own comes with Qt for Windows only");
    // Palette and style belong to the whole application and outlive the window, so both are noted
    // here and put back at the end for the tests that follow.
    const QPalette before = QApplication::palette();
    const QString styleBefore = QApplication::style()->name();
    QPalette scheme = QApplication::style()->standardPalette();
    if (dark) {
        scheme.setColor(QPalette::Window, QColor(45, 45, 45));
        scheme.setColor(QPalette::WindowText, QColor(230, 230, 230));
        scheme.setColor(QPalette::Base, QColor(30, 30, 30));
        scheme.setColor(QPalette::Text, QColor(230, 230, 230));
        scheme.setColor(QPalette::Button, QColor(60, 60, 60));
        scheme.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    }
    // The palette has to be in place before the style is installed, because the program's style is
    // chosen for the palette.
    if (!changedLater)
        QApplication::setPalette(scheme);
    if (style.isEmpty())
        installProgramStyle();
    else
        QApplication::setStyle(style);
    {
        // The window lives in a block of its own, so that it is destroyed before the old palette
        // and style come back.
        EditorWindows w;
        if (changedLater) {
            QApplication::setPalette(scheme);
            // Lets whatever the palette change has queued for the open window run before its
            // colours are read.
            QCoreApplication::processEvents();
        }
        // Read from the application once style and scheme are in force, so that the expected
        // colours are those in use and not those of `scheme`.
        const QColor face = QApplication::palette().color(QPalette::Button);
        const QColor base = QApplication::palette().color(QPalette::Base);
        // With equal colours the comparisons below could not tell a field drawn in the button face
        // from one drawn in the base colour.
        QVERIFY(face != base);
        // Right of the text, within the frame.
        const auto inside = [&](const QString& name) {
            QWidget* field = w.find(name);
            return QColor(field->grab().toImage().pixel(field->width() - 6, field->height() / 2));
        };
        for (const char* name : {"edtBallX", "edtBallY"}) {
            QCOMPARE(inside(QString::fromLatin1(name)), face);
            // The text colour has to go with the background: text on the button face takes
            // ButtonText, which a scheme may set apart from Text.
            QCOMPARE(w.find(QString::fromLatin1(name))->palette().color(QPalette::Text),
                     QApplication::palette().color(QPalette::ButtonText));
        }
        const QColor name = inside(QStringLiteral("edtLevelName"));
        QVERIFY(name != face);
        // Windows' style draws text fields light whatever the palette says (the reason a dark
        // scheme gets Fusion at start); elsewhere the name field is the palette's base.
        if (!dark || QApplication::style()->name().compare(QLatin1String("windowsvista"),
                                                           Qt::CaseInsensitive) != 0)
            QCOMPARE(name, base);
    }
    QApplication::setPalette(before);
    QApplication::setStyle(styleBefore);
}

void TestBallControls::heldSpinArrowRepeats_data() {
    QTest::addColumn<bool>("up");
    QTest::newRow("up arrow") << true;
    QTest::newRow("down arrow") << false;
}

// Held down, a spin field's arrow steps at once, again after 400 ms and then every 100 ms, in the
// style the program runs in. A loaded machine delivers the steps late, never early: the pace is
// taken from the best of a few holds, and the intervals by their median.
void TestBallControls::heldSpinArrowRepeats() {
    QFETCH(bool, up);
    const QString styleBefore = QApplication::style()->name();
    installProgramStyle();
    {
        EditorWindows w;
        const QString name = QStringLiteral("spnNewLife");
        auto* spin = w.find<QSpinBox>(name);
        // The hints are asked with the spin box passed along, since a style may answer differently
        // for each widget. They show what the style promises; the timing below shows that the
        // field keeps to it.
        QCOMPARE(
            spin->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, spin),
            400);
        QCOMPARE(spin->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, spin),
                 100);
        const QStyle::SubControl arrow = up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        QString seen;
        bool onTime = false;
        for (int attempt = 0; attempt < 3 && !onTime; ++attempt) {
            // From one end of 1..8 to the other: the press and six repetitions, 900 ms.
            spin->setValue(up ? 1 : 8);
            // The start value was set before this call connects its counter, so it is not counted
            // as a step. Seven steps end after about 900 ms, and a hold of 1300 ms leaves a loaded
            // machine 400 ms to catch up.
            const QList<qint64> steps = heldArrowSteps(w, name, arrow, 1300);
            QCOMPARE(spin->value(), up ? 8 : 1);
            // From one end to the other there are exactly 7 changes of the value. Repetitions
            // beyond the end change nothing and are not counted, so the longer hold adds no steps.
            QCOMPARE(steps.size(), 7);
            QList<qint64> intervals;
            // Begins at 2 because the gap between steps 0 and 1 is the longer first delay, which
            // is judged by itself. The 7 steps leave 5 intervals, whose median is entry 2 once
            // sorted, so one or two late steps do not spoil the result.
            for (qsizetype i = 2; i < steps.size(); ++i)
                intervals << steps.at(i) - steps.at(i - 1);
            std::sort(intervals.begin(), intervals.end());
            const qint64 median = intervals.at(intervals.size() / 2);
            const qint64 delay = steps.at(1) - steps.at(0);
            // Qt's own pace, 500 ms and then 150 ms, lies beyond both bounds even with the 5 %
            // by which a timer may come early.
            onTime =
                steps.at(0) < 50 && delay >= 375 && delay < 470 && median >= 90 && median < 135;
            // The figures of each attempt are gathered, so that a failure shows how far off all
            // the holds were and not just the last.
            seen += QStringLiteral(" [first %1 ms, then %2 ms, median %3 ms]")
                        .arg(steps.at(0))
                        .arg(delay)
                        .arg(median);
        }
        QVERIFY2(onTime, qPrintable(seen));
    }
    QApplication::setStyle(styleBefore);
}

// Typing 300 stores 44; leaving the field shows it and says so, and the marker goes there.
void TestBallControls::leftBallFieldShowsTheStoredValue() {
    EditorWindows w;
    auto* x = w.find<QLineEdit>(QStringLiteral("edtBallX"));
    clickAt(w, x->geometry().center());
    QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
    // The field keeps 300 as typed until it is left. It is then stored in one byte, 300 - 256 =
    // 44, and the text and the status line are brought into line with that.
    QTest::keyClicks(x, QStringLiteral("300"));
    QCOMPARE(x->text(), QStringLiteral("300"));
    clickControl(w, QStringLiteral("edtBallY"));
    QCOMPARE(x->text(), QStringLiteral("44"));
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("Ball X 300 is stored as 44"));
    // 44 * 2.9 = 127.6, which rounds to 128.
    QCOMPARE(ballAt(w).x(), boardLeft + 128);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    // The typing and what leaving the field made of it are one step.
    w.find<QAction>(QStringLiteral("Undo1"))->trigger();
    // One undo goes from 44 straight back to 5, past the 300 and the single digits typed before
    // it, and the set counts as unchanged again.
    QCOMPARE(x->text(), QStringLiteral("5"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QCOMPARE(w.prompts.errors(), QStringList());
}

// A text that is not a number is held only until the field is left. Then an error names the field,
// the level and the text, and both the field and the document return to the 5 from before the
// typing.
void TestBallControls::leftBallFieldRefusesANonInteger() {
    EditorWindows w;
    // The added level becomes the current one, so the error has to name level 2. With a single
    // level, a message that always named the first would pass.
    clickControl(w, QStringLiteral("btnAddLevel"));
    auto* x = w.find<QLineEdit>(QStringLiteral("edtBallX"));
    clickAt(w, x->geometry().center());
    QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(x, QStringLiteral("abc"));
    clickControl(w, QStringLiteral("edtBallY"));
    QCOMPARE(w.prompts.errors(),
             QStringList{QStringLiteral("Ball X of level 2: 'abc' is not a valid integer value")});
    QCOMPARE(x->text(), QStringLiteral("5"));
    QCOMPARE(w.window.document().ballXText(), QStringLiteral("5"));
}

// `value` is what the field holds once it is left. An integer outside the range goes to the nearer
// end, so 9 becomes 8 for new life and 7 becomes 4 for bonus. A text that is not an integer gives
// the minimum, whatever digits it holds.
void TestBallControls::typedSettingIsClampedOnLeaving_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("new life 9") << "spnNewLife"
                                << "9" << 8;
    QTest::newRow("new life 0") << "spnNewLife"
                                << "0" << 1;
    QTest::newRow("new life 5") << "spnNewLife"
                                << "5" << 5;
    QTest::newRow("bonus 7") << "spnBonus"
                             << "7" << 4;
    QTest::newRow("bonus 123") << "spnBonus"
                               << "123" << 4;
    QTest::newRow("bonus -3") << "spnBonus"
                              << "-3" << 1;
    // Not an integer: the minimum.
    const QString separator = QLocale().decimalPoint();
    QTest::newRow("bonus 2.5") << "spnBonus" << QStringLiteral("2%15").arg(separator) << 1;
    // The 7 is taken while it is typed, but the separator after it makes the whole text no
    // integer. Leaving the field gives 1 and does not fall back on the 7.
    QTest::newRow("new life 7.") << "spnNewLife" << QStringLiteral("7%1").arg(separator) << 1;
    QTest::newRow("new life 1-2") << "spnNewLife"
                                  << "1-2" << 1;
    QTest::newRow("new life +-") << "spnNewLife"
                                 << "+-" << 1;
    // The number does not fit in an int, so it counts as no integer and gives the minimum 1. 123
    // does fit and goes to the maximum 4.
    QTest::newRow("bonus beyond any integer") << "spnBonus"
                                              << "99999999999" << 1;
    QTest::newRow("bonus +3") << "spnBonus"
                              << "+3" << 3;
}

// The nearest allowed value when the field is left, or the minimum for a text that is not an
// integer, as the guide says, not a refused key.
void TestBallControls::typedSettingIsClampedOnLeaving() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, value);
    EditorWindows w;
    auto* spin = w.find<QSpinBox>(control);
    const LevelSetDocument& document = w.window.document();
    // Reads the document anew at each call, since the setting is compared before, during and after
    // the typing.
    const auto setting = [&] {
        return control == QLatin1String("spnNewLife") ? document.newLife() : document.bonus();
    };
    const int before = setting();
    // The text part, left of the arrows.
    clickAt(w, spin->geometry().topLeft() + QPoint(6, spin->height() / 2));
    spin->selectAll();
    // The keys go to the widget that has the focus after the click, as a user's would.
    QTest::keyClicks(w.window.focusWidget(), typed);
    // Nothing is refused or corrected during the typing: even 123 or +- stands until the field is
    // left.
    QCOMPARE(spin->text(), typed);
    // While typing, the setting is the last integer within the range that the text held.
    int whileTyping = before;
    // Replays the typing one character at a time. For 123 in the bonus field the text 1 lies in
    // 1..4 and is taken, while 12 and 123 lie beyond it, so the document holds 1 until leaving the
    // field makes it 4. For +3 the sign alone is no integer, and the 3 is taken with the second
    // key.
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        bool integer = false;
        const int held = typed.first(length).toInt(&integer);
        if (integer && held >= spin->minimum() && held <= spin->maximum())
            whileTyping = held;
    }
    QCOMPARE(setting(), whileTyping);
    clickControl(w, QStringLiteral("edtLevelName"));
    QCOMPARE(spin->value(), value);
    QCOMPARE(spin->text(), QString::number(value));
    QCOMPARE(setting(), value);
}

// `saved` is the value read back from the file and `shown` the text left in the field. The spin
// fields go to the nearer end of their range, while the ball fields wrap round within a byte: 300
// becomes 300 - 256 = 44, and -1 becomes 256 - 1 = 255.
void TestBallControls::typedTextIsWhatASaveWrites_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("shown");
    QTest::newRow("new life 5") << "spnNewLife"
                                << "5" << 5 << "5";
    QTest::newRow("new life 9, above") << "spnNewLife"
                                       << "9" << 8 << "8";
    QTest::newRow("bonus 3") << "spnBonus"
                             << "3" << 3 << "3";
    QTest::newRow("bonus 7, above") << "spnBonus"
                                    << "7" << 4 << "4";
    QTest::newRow("bonus 0, below") << "spnBonus"
                                    << "0" << 1 << "1";
    QTest::newRow("ball x 40") << "edtBallX"
                               << "40" << 40 << "40";
    QTest::newRow("ball x 300, beyond a byte") << "edtBallX"
                                               << "300" << 44 << "44";
    QTest::newRow("ball y 17") << "edtBallY"
                               << "17" << 17 << "17";
    QTest::newRow("ball y -1, below") << "edtBallY"
                                      << "-1" << 255 << "255";
}

// What is typed in a field and not yet left is what Ctrl+S saves, taken as leaving the field
// would take it; typing alone already marks the set Modified.
void TestBallControls::typedTextIsWhatASaveWrites() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, saved);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("levels.z80"));
    EditorWindows w;
    // One answer is enough: the first Ctrl+S takes the file name from it, and the second writes to
    // the same file without needing another.
    w.prompts.fileAnswers = {file};
    clickControl(w, QStringLiteral("btnAddLevel"));
    QTest::keyClick(w.window.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The set must count as saved before the typing, or the Modified checked afterwards could stem
    // from the added level.
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));

    QWidget* field = w.find(control);
    if (auto* spin = qobject_cast<QSpinBox*>(field)) {
        // Six pixels from the left edge lies in the text part. A click on an arrow would change
        // the value before anything is typed.
        clickAt(w, spin->geometry().topLeft() + QPoint(6, spin->height() / 2));
        spin->selectAll();
    } else {
        clickAt(w, field->geometry().center());
        qobject_cast<QLineEdit*>(field)->selectAll();
    }
    QTest::keyClicks(w.window.focusWidget(), typed);
    // This holds also for a text outside the range: 9 for new life leaves the setting itself at 1
    // while typing, yet the set already counts as changed.
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    // The key goes to the field being edited and nothing else is clicked, so the save itself has
    // to take the typed text.
    QTest::keyClick(w.window.focusWidget(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(w.prompts.errors(), QStringList());
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("file saved"));
    // The file is read back from disk, so that the check covers what was written and not just what
    // the document holds.
    const LevelSet written = parseLevelText(krv::test::readBytes(file)).levels;
    // The level added at the start, the second one, was the current level during the typing. New
    // life and bonus belong to the whole set and are read from `written`.
    const Level& level = written.levels.at(1);
    const int value = control == QLatin1String("spnNewLife") ? written.newLife
                      : control == QLatin1String("spnBonus") ? written.bonus
                      : control == QLatin1String("edtBallX") ? level.ballX
                                                             : level.ballY;
    QCOMPARE(value, saved);
    const QString text = qobject_cast<QSpinBox*>(field) ? qobject_cast<QSpinBox*>(field)->text()
                                                        : qobject_cast<QLineEdit*>(field)->text();
    QCOMPARE(text, shown);
    // Leaving the field now changes nothing more.
    clickControl(w, QStringLiteral("chkShowball"));
    // Had the save left the typed text pending, leaving the field would take it now and mark the
    // set Modified again.
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
}

// Invalid means that the key is refused, Intermediate that the text may stand while typing, and
// Acceptable that it is taken at once. Numbers outside the range have to be Intermediate and not
// Invalid, or they could not be typed and then corrected when the field is left.
void TestBallControls::settingTakesOnlyWholeNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    const int invalid = QValidator::Invalid;
    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;
    const QString separator = QLocale().decimalPoint();
    QTest::newRow("in range") << "5" << acceptable;
    QTest::newRow("signed") << "+5" << acceptable;
    QTest::newRow("beyond the range") << "123" << intermediate;
    QTest::newRow("below the range") << "-3" << intermediate;
    QTest::newRow("empty") << "" << intermediate;
    QTest::newRow("a sign alone") << "-" << intermediate;
    QTest::newRow("two signs") << "+-5" << intermediate;
    QTest::newRow("a sign after digits") << "5-" << intermediate;
    QTest::newRow("a decimal separator") << QStringLiteral("2%15").arg(separator) << intermediate;
    QTest::newRow("beyond any integer") << "99999999999" << intermediate;
    QTest::newRow("a letter") << "5a" << invalid;
    QTest::newRow("a space before") << " 5" << invalid;
    QTest::newRow("a space inside") << "1 2" << invalid;
    // The spin fields have no hexadecimal form, unlike the ball fields, where $10 is taken as 16.
    QTest::newRow("hexadecimal") << "$5" << invalid;
    // QChar::isDigit() holds for this character too, so a check by that function alone would let
    // it through.
    QTest::newRow("another script's digit") << "\u0665" << invalid;
    QTest::newRow("a no-break space") << "5\u00a0" << invalid;
}

// While typing, every text of digits, signs and decimal separators stands, an integer within the
// range being taken at once; any other character is refused as it is typed.
void TestBallControls::settingTakesOnlyWholeNumbers() {
    QFETCH(QString, text);
    QFETCH(int, state);
    // Made without a window, since validate() needs nothing but the range. With 1..8, the 5 is
    // acceptable and 123 is not.
    ClampingSpinBox spin;
    spin.setRange(1, 8);
    // validate() takes the position by reference, so it needs a variable. The cursor stands at the
    // end, as after typing.
    int position = int(text.size());
    QCOMPARE(int(spin.validate(text, position)), state);
}

// A refused key, and Enter, leave the typed text as it stands: it is taken when the field is left.
void TestBallControls::refusedKeysLeaveTheText() {
    EditorWindows w;
    auto* spin = w.find<QSpinBox>(QStringLiteral("spnBonus"));
    clickAt(w, spin->geometry().topLeft() + QPoint(6, spin->height() / 2));
    spin->selectAll();
    QWidget* focus = w.window.focusWidget();
    // The letter, the space and the dollar sign are refused one by one, and the 7 typed before
    // them stays.
    QTest::keyClicks(focus, QStringLiteral("7a $"));
    QCOMPARE(spin->text(), QStringLiteral("7"));
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Enter);
    // Enter must not move the focus on, because leaving the field would turn the 7 into 4 and the
    // checks below would no longer see the text as typed.
    QCOMPARE(w.window.focusWidget(), focus);
    QCOMPARE(spin->text(), QStringLiteral("7"));
    // 7 lies outside 1..4, so the document keeps its 1 until the field is left.
    QCOMPARE(w.window.document().bonus(), 1);
    clickControl(w, QStringLiteral("edtLevelName"));
    QCOMPARE(spin->text(), QStringLiteral("4"));
    QCOMPARE(w.window.document().bonus(), 4);
}

// What cannot stand in a level file's name line cannot be typed: a double quote, or a character
// beyond Latin-1.
void TestBallControls::nameFieldTakesWhatAFileHolds() {
    EditorWindows w;
    auto* name = w.find<QLineEdit>(QStringLiteral("edtLevelName"));
    QCOMPARE(name->maxLength(), 250);
    clickAt(w, name->geometry().center());
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    // The two quotes and the euro sign are dropped one by one while the keys around them are
    // taken, so both spaces stay, the last one at the end of the name. The accented letter is
    // within Latin-1 and is kept.
    typeText(name, QStringLiteral("Caf\u00e9 \"du\" \u20ac"));
    QCOMPARE(name->text(), QStringLiteral("Caf\u00e9 du "));
    QCOMPARE(w.window.document().name(), name->text());

    QGuiApplication::clipboard()->setText(QStringLiteral("say \"cheese\""));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.window.document().name(), name->text());
    // The check asks only that no quote gets in and that field and document agree. It holds
    // whether such a paste is refused as a whole or stripped of its quotes.
    QVERIFY(!name->text().contains(QLatin1Char('"')));

    // Line breaks and Ctrl+Z would end the name's line or the whole file.
    const QString before = name->text();
    // Here the paste has to be refused as a whole: the name is compared with what it was, so even
    // `two` or `end` without the character at fault would fail.
    for (const QString& pasted : {QStringLiteral("two\nlines"), QStringLiteral("two\r\nlines"),
                                  QStringLiteral("end\x1a")}) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), before);
    }
    QCOMPARE(w.window.document().name(), before);
    QCOMPARE(w.prompts.errors(), QStringList());
}

// `before` is put in the field first and `typed` is the single key that it must refuse. In the
// first row 250 characters fill the field to its limit, so an ordinary `x` is refused for the
// length alone.
void TestBallControls::refusedNameKeySaysWhy_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("a 251st character") << QString(250, u'n') << "x"
                                       << "The level set name is full: at most 250 characters fit";
    QTest::newRow("a double quote") << "Castle"
                                    << "\""
                                    << "The level set name may not contain a double quote";
    QTest::newRow("the euro sign")
        << "Castle" << QStringLiteral("\u20ac")
        << QStringLiteral("The level set name may not contain '\u20ac': only Latin-1 characters "
                          "fit in a level file");
}

// A key that the name field refuses says why in the status line; the name stays as it was.
void TestBallControls::refusedNameKeySaysWhy() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    EditorWindows w;
    auto* name = w.find<QLineEdit>(QStringLiteral("edtLevelName"));
    clickAt(w, name->geometry().center());
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(before);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), before);
    // Puts the cursor at the end with nothing selected, so that the key would add a character.
    // Over a selection it would replace text, and even a full field would have room for it.
    name->end(false);
    typeText(name, typed);
    QCOMPARE(name->text(), before);
    QCOMPARE(w.panel(StatusBar::Panel::Message), message);
    QCOMPARE(w.window.document().name(), before);
}

// The controls show what the editor holds, also when the editor changes it: File, New puts every
// one back.
void TestBallControls::newLevelSetResetsControls() {
    EditorWindows w;
    // Every control is first moved away from its starting value. One left untouched would pass the
    // checks below without having been reset.
    clickSpinArrow(w, QStringLiteral("spnNewLife"), QStyle::SC_SpinBoxUp);
    clickSpinArrow(w, QStringLiteral("spnBonus"), QStyle::SC_SpinBoxUp);
    clickControl(w, QStringLiteral("chkLoopLevels"));
    clickControl(w, QStringLiteral("chkFlipBreak"));
    pasteInto(w, QStringLiteral("edtLevelName"), QStringLiteral("castle"));
    pasteInto(w, QStringLiteral("edtBallX"), QStringLiteral("10"));
    pasteInto(w, QStringLiteral("edtBallY"), QStringLiteral("20"));
    QCOMPARE(ballAt(w), QPoint(44, 107));

    // The set is modified, so New asks whether to save it. No drops the changes without needing a
    // file name.
    w.prompts.saveAnswers = {Prompts::Answer::No};
    w.find<QAction>(QStringLiteral("New1"))->trigger();
    // Comparing the whole list shows that the question was put exactly once and that nothing else
    // was asked.
    QCOMPARE(w.prompts.asked,
             QStringList{QStringLiteral("askSave: File has been modified, do you want to save?")});
    QCOMPARE(w.find<QSpinBox>(QStringLiteral("spnNewLife"))->value(), 1);
    QCOMPARE(w.find<QSpinBox>(QStringLiteral("spnBonus"))->value(), 1);
    QVERIFY(!w.find<QCheckBox>(QStringLiteral("chkLoopLevels"))->isChecked());
    QVERIFY(w.find<QCheckBox>(QStringLiteral("chkFlipBreak"))->isChecked());
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtLevelName"))->text(), QStringLiteral("unnamed"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallX"))->text(), QStringLiteral("5"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallY"))->text(), QStringLiteral("5"));
    // The marker goes back with the fields: the 5, 5 of a new set stands at (15 + 14, 60 + 12).
    QCOMPARE(ballAt(w), QPoint(29, 72));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("new level file created"));
}

// Presses Tab from a check box and notes the name of each widget that gets the focus. The three
// text fields must not be among them.
void TestBallControls::textFieldsSkippedByTab() {
    EditorWindows w;
    QWidget* start = w.find(QStringLiteral("chkFlipBreak"));
    start->setFocus();
    QStringList reached;
    for (int i = 0; i < 20; ++i) {
        // Each Tab goes to the widget that has the focus at that moment, so the walk moves on from
        // where the last key led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget())
            reached << focus->objectName();
    }
    // Shows that Tab really moved the focus. If it had stayed on the first box, the check below
    // would pass without having tested anything.
    QVERIFY(reached.contains(QStringLiteral("chkLoopLevels")));
    for (const QString& field :
         {QStringLiteral("edtLevelName"), QStringLiteral("edtBallX"), QStringLiteral("edtBallY")})
        QVERIFY2(!reached.contains(field), qPrintable(field));
}

QTEST_MAIN(TestBallControls)
#include "tst_ballcontrols.moc"
