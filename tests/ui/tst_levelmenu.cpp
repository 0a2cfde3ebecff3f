// SPDX-License-Identifier: GPL-2.0-or-later
// The Level menu through the real window: its items and shortcuts, each change as one undo step,
// the full set, and copying and pasting levels as level file text.

#include "levelfile/levelfilewriter.h"
#include "windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include <functional>

using namespace krv;
using namespace krv::test;

namespace {

/** `count` levels, level k (from 1) marked by a lock in column k - 1 of row 0, ball at k, k. */
void makeLevels(EditorWindows& w, int count, int current) {
    // Locks are the marks that marks() reads back, so count must not exceed the eight columns:
    // level 9 would put its lock in row 1 and read as "-".
    LevelSetDocument& document = w.window.document();
    for (int k = 1; k <= count; ++k) {
        if (k > 1)
            document.addLevel();
        // Painting and setBall act on the current level, so this relies on addLevel having made
        // the new level current. Level 3 gets its lock in cell 2 and its ball at 3, 3.
        document.paintCells({k - 1}, CellKind::Lock, EditKind::Paint);
        document.setBall(k, k);
    }
    // current counts from 1, goToLevel from 0.
    document.goToLevel(current - 1);
    // This comes last, so that the finished set counts as unmodified and a test sees "Up To Date"
    // until its own change. The undo steps made above stay in the history.
    document.setModified(false);
}

/** Each level's mark ("1" for level 1's, "-" for none), and "*" after the current one. */
QString marks(const LevelSetDocument& document) {
    QString text;
    for (int i = 0; i < document.levelCount(); ++i) {
        const Board& cells = document.levels().at(i).cells;
        QChar mark = u'-';
        // Running from right to left leaves the leftmost lock as the mark. A lock in column 1
        // gives '1' + 1 = "2"; a row 0 without a lock keeps "-", as in an inserted or cleared
        // level.
        for (int column = boardColumns - 1; column >= 0; --column) {
            if (cells[column] == CellKind::Lock)
                mark = QChar(u'1' + column);
        }
        text += mark;
        if (i == document.currentLevelIndex())
            text += u'*';
    }
    return text;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the test of the same name, which then runs once per row. Every test builds its own
// EditorWindows, so no document carries over from one to the next. The clipboard is shared by the
// whole application, so a test that pastes first puts its own text there.
class TestLevelMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menu();
    void operations_data();
    void operations();
    void mirror();
    void fullSetAddsNothing_data();
    void fullSetAddsNothing();
    void copyAndPaste();
    void pasteFromATextEditor();
    void pasteReadsByTokens_data();
    void pasteReadsByTokens();
    void pasteRefusesOtherText_data();
    void pasteRefusesOtherText();
    void goToLevel();
};

void TestLevelMenu::menu() {
    EditorWindows w;
    QStringList titles;
    const QList<QAction*> menus = w.window.menuBar()->actions();
    for (QAction* menu : menus)
        titles << menu->text();
    QCOMPARE(titles, QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"),
                                  QStringLiteral("&Level"), QStringLiteral("&Help")}));
    QStringList items;
    // Index 2 is the Level menu, which the comparison of the titles above has just made sure of.
    const QList<QAction*> actions = menus.at(2)->menu()->actions();
    for (QAction* action : actions) {
        // An action without a shortcut still gets the space, hence the expected "Clea&r Level "
        // with a blank at its end. toString() gives the portable form of the keys by default, so
        // the texts are the same on every platform.
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + u' ' + action->shortcut().toString());
    }
    QCOMPARE(items, QStringList({
                        QStringLiteral("&Next Level PgDown"),
                        QStringLiteral("&Previous Level PgUp"),
                        QStringLiteral("&Go to Level... Ctrl+G"),
                        QStringLiteral("-"),
                        QStringLiteral("&Insert Level Ctrl+I"),
                        QStringLiteral("&Duplicate Level Ctrl+D"),
                        QStringLiteral("Move Level &Earlier Alt+Up"),
                        QStringLiteral("Move Level &Later Alt+Down"),
                        QStringLiteral("-"),
                        QStringLiteral("&Copy Level Ctrl+Shift+C"),
                        QStringLiteral("P&aste Level Ctrl+Shift+V"),
                        QStringLiteral("&Mirror Left-Right Ctrl+M"),
                        QStringLiteral("Clea&r Level "),
                        QStringLiteral("-"),
                        QStringLiteral("Level &Overview F2"),
                    }));
}

// Each row gives the keys, the action's object name, the marks expected afterwards and the name of
// the undo step. An empty key sequence has the action triggered directly; an empty undo name
// stands for a command that only changes the level shown.
void TestLevelMenu::operations_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undoName");
    // Three levels, the second current: "12*3".
    QTest::newRow("Insert") << QKeySequence(Qt::CTRL | Qt::Key_I) << "InsertLevel1"
                            << "12-*3"
                            << "Insert Level";
    QTest::newRow("Duplicate") << QKeySequence(Qt::CTRL | Qt::Key_D) << "DuplicateLevel1"
                               << "122*3"
                               << "Duplicate Level";
    // The moved level stays the current one, so the star travels with the 2.
    QTest::newRow("Earlier") << QKeySequence(Qt::ALT | Qt::Key_Up) << "MoveLevelEarlier1"
                             << "2*13"
                             << "Move Level";
    QTest::newRow("Later") << QKeySequence(Qt::ALT | Qt::Key_Down) << "MoveLevelLater1"
                           << "132*"
                           << "Move Level";
    QTest::newRow("Clear") << QKeySequence() << "ClearLevel1"
                           << "1-*3"
                           << "Clear Level";
    QTest::newRow("Next") << QKeySequence(Qt::Key_PageDown) << "NextLevel1"
                          << "123*"
                          << "";
    QTest::newRow("Previous") << QKeySequence(Qt::Key_PageUp) << "PreviousLevel1"
                              << "1*23"
                              << "";
}

// Each change is one step: undone it gives the set back as it was and "Up To Date", redone it
// gives the change again. The shortcuts work with the focus in a text field too.
void TestLevelMenu::operations() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    QFETCH(QString, after);
    QFETCH(QString, undoName);
    EditorWindows w;
    makeLevels(w, 3, 2);
    LevelSetDocument& document = w.window.document();
    QCOMPARE(marks(document), QStringLiteral("12*3"));

    // makeLevels leaves steps in the history, so a command that is no edit has to be checked
    // against this name and not against an empty one.
    const QString stepBefore = document.undoName();
    auto* name = w.find(QStringLiteral("edtLevelName"));
    // The click puts the focus into the level name field, so the keys below, Ctrl+Z and Ctrl+Y
    // among them, have to reach the document's commands from a text field.
    QTest::mouseClick(name, Qt::LeftButton);
    if (key.isEmpty())
        w.find<QAction>(item)->trigger();
    else
        QTest::keySequence(w.window.focusWidget(), key);
    QCOMPARE(marks(document), after);
    // The counter in the window must agree with the document. After Insert, index 2 of four levels
    // reads "3/4".
    QCOMPARE(
        w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(),
        QStringLiteral("%1/%2").arg(document.currentLevelIndex() + 1).arg(document.levelCount()));
    if (undoName.isEmpty()) {
        // Stepping is no edit.
        QCOMPARE(document.undoName(), stepBefore);
        QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
        // The undo half is left out here: Ctrl+Z would take back a step of makeLevels, as stepping
        // added none of its own.
        return;
    }
    QCOMPARE(document.undoName(), undoName);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    QTest::keyClick(w.window.focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // The star is part of the comparison, so undo must restore which level was current as well as
    // the levels themselves.
    QCOMPARE(marks(document), QStringLiteral("12*3"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QTest::keyClick(w.window.focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(marks(document), after);
    QCOMPARE(w.prompts.errors(), QStringList());
}

// Cells are numbered row * 8 + column, so 16 and 17 are columns 0 and 1 of row 2. Mirroring sends
// column c to 7 - c, which puts them in columns 7 and 6.
void TestLevelMenu::mirror() {
    EditorWindows w;
    LevelSetDocument& document = w.window.document();
    document.paintCells({16}, CellKind::Key, EditKind::Paint);
    document.paintCells({17}, CellKind::Flip, EditKind::Paint);
    document.setBall(10, 20);

    QTest::keyClick(&w.window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(document.board()[2 * 8 + 7], CellKind::Key);
    QCOMPARE(document.board()[2 * 8 + 6], CellKind::Flip);
    QCOMPARE(document.board()[2 * 8 + 0], CellKind::None);
    // Ball columns run from 0 to 83, so column 10 becomes 83 - 10 = 73. The row is left alone.
    QCOMPARE(document.ballXText(), QStringLiteral("73"));
    QCOMPARE(document.ballYText(), QStringLiteral("20"));

    // A ball off the board stays where it is.
    document.setBall(200, 20);
    QTest::keyClick(&w.window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(document.ballXText(), QStringLiteral("200"));
    // The second mirroring has brought the bricks back to where they were painted, though the ball
    // did not move.
    QCOMPARE(document.board()[2 * 8 + 0], CellKind::Key);
    QCOMPARE(document.undoName(), QStringLiteral("Mirror Level"));
}

void TestLevelMenu::fullSetAddsNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Insert") << "InsertLevel1";
    QTest::newRow("Duplicate") << "DuplicateLevel1";
    QTest::newRow("Paste") << "PasteLevel1";
}

void TestLevelMenu::fullSetAddsNothing() {
    QFETCH(QString, item);
    EditorWindows w;
    LevelSetDocument& document = w.window.document();
    while (document.levelCount() < LevelSet::maxLevels)
        document.addLevel();
    // An index in the middle of the set, so that a change of the current level would show in the
    // check below.
    document.goToLevel(10);
    document.setModified(false);
    // The clipboard must hold a proper level, or Paste would be refused for its text and the full
    // set would go untested.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(formatLevelBlock(1, Level())));
    w.find<QAction>(item)->trigger();
    QCOMPARE(w.prompts.errors(),
             QStringList(QStringLiteral("Can't add; a level set holds at most 255 levels!")));
    // The number is written out and not taken from maxLevels, so a change of that limit is noticed
    // here, as it is by the message above.
    QCOMPARE(document.levelCount(), 255);
    QCOMPARE(document.currentLevelIndex(), 10);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
}

void TestLevelMenu::copyAndPaste() {
    EditorWindows w;
    makeLevels(w, 3, 2);
    LevelSetDocument& document = w.window.document();
    // The ball's column is kept in one byte: 300 - 256 = 44.
    document.setBallXText(QStringLiteral("300")); // kept as 44

    QTest::keyClick(&w.window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // A copy, not a reference, since the paste below changes the list of levels.
    Level copied = document.levels().at(1);
    QCOMPARE(copied.ballX, 44);
    // The block is labelled with the level's number counted from 1, so index 1 is written as level
    // 2.
    QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(), formatLevelBlock(2, copied));

    // Moving to the last level first shows that a paste goes in behind the current level and not
    // behind the one copied: "1232*".
    document.goToLevel(2);
    QTest::keyClick(&w.window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(marks(document), QStringLiteral("1232*"));
    QCOMPARE(document.currentLevel(), copied);
    QCOMPARE(document.undoName(), QStringLiteral("Paste Level"));
}

// Text copied from a level file in any editor: another label, lower-case digits, LF line ends,
// spaces around; or the rows and the ball line alone.
void TestLevelMenu::pasteFromATextEditor() {
    // Each byte holds two cells, the high digit first, so a row of four bytes gives eight cells.
    // $B0 puts a lock in cell 0, the "c" of $0c lands in cell 7, and $66 fills cells 78 and 79.
    // The last line begins with the ball's column and row.
    const QByteArray rows = "\t.db\t\t$B0,$00,$00,$0c\n"
                            "\t.db\t\t$00,$00,$00,$00\n"
                            "\t.db\t\t$00,$00,$00,$00\n"
                            "\t.db\t\t$00,$00,$00,$00\n"
                            "\t.db\t\t$00,$00,$00,$00\n"
                            "\t.db\t\t$00,$00,$00,$00\n"
                            "\t.db\t\t$00,$00,$00,$00\n"
                            "\t.db\t\t$00,$00,$00,$00\n"
                            "\t.db\t\t$00,$00,$00,$00\n"
                            "\t.db\t\t$00,$00,$00,$66\n"
                            "\t.db\t\t40,30,2,2\n";
    for (const QByteArray& text : {"\n  \nLEVEL17:   ; from a friend\n" + rows, rows}) {
        // A fresh window for each text, so that both pastes start from a set of one level.
        EditorWindows w;
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        w.find<QAction>(QStringLiteral("PasteLevel1"))->trigger();
        const LevelSetDocument& document = w.window.document();
        QCOMPARE(document.levelCount(), 2);
        QCOMPARE(document.currentLevelIndex(), 1);
        QCOMPARE(document.board()[0], CellKind::Lock);
        QCOMPARE(document.board()[7], hexToCell('c'));
        QCOMPARE(document.board()[79], CellKind::Last);
        QCOMPARE(document.ballXText(), QStringLiteral("40"));
        QCOMPARE(document.ballYText(), QStringLiteral("30"));
        QCOMPARE(w.prompts.errors(), QStringList());
    }
}

void TestLevelMenu::pasteReadsByTokens_data() {
    QTest::addColumn<QString>("text");
    // Rows 2 to 9 of the ten. Each case spells the first and last rows in its own way, and all of
    // them must come out as the same level.
    const QString zeros = QStringLiteral(".db $00,$00,$00,$00\n").repeated(8);
    QTest::newRow("spaces and tabs anywhere")
        << QStringLiteral("  level 1 :\n   .db   $B0 ,\t$00,  $00 ,$0C  \n") + zeros +
               QStringLiteral("\t.db\t$00, $00,$00,\t$66\n .db  40 , 30 , 2 , 2 \n");
    // toUpper turns ".db" into ".DB" for the middle rows too. The ball line has only two values
    // here, 0x28 = 40 and 0x1E = 30, so the two that follow them elsewhere can be left out.
    QTest::newRow("capitals and 0x")
        << QStringLiteral("LEVEL1:\n.DB 0xB0,0X00,0x00,0x0c\n") + zeros.toUpper() +
               QStringLiteral(".Db 0x00,0x00,0x00,0x66\n.dB 0x28,0x1E\n");
    // The same bytes in decimal: 176 is $B0, 12 is $0C and 102 is $66. Reading stops after the
    // ball line, so the label and the words behind it cause no error. The replacement leaves CR as
    // the only line end.
    QTest::newRow("decimal, comments, blank lines, CR line ends")
        << QString(QStringLiteral("; my level\n\n.db 176,0,0,12 ; first row\n") + zeros +
                   QStringLiteral(".db 0,0,0,102\n\n.db 40,30\nlevel2:\nnot read\n"))
               .replace(u'\n', QStringLiteral("\r"));
    // Any word will do as a label, and the last line needs no line end.
    QTest::newRow("label and first row on one line")
        << QStringLiteral("castle: .db $b0,$00,$00,$0c\n") + zeros +
               QStringLiteral(".db $00,$00,$00,$66\n.db $28,$1e,2,2");
}

// A level typed in any text editor, read token by token.
void TestLevelMenu::pasteReadsByTokens() {
    QFETCH(QString, text);
    EditorWindows w;
    QGuiApplication::clipboard()->setText(text);
    w.find<QAction>(QStringLiteral("PasteLevel1"))->trigger();
    QCOMPARE(w.prompts.errors(), QStringList());
    const LevelSetDocument& document = w.window.document();
    QCOMPARE(document.levelCount(), 2);
    // All cells start out as zero, and just the four that the texts set are filled in. Comparing
    // whole boards also catches a digit that has strayed into another cell.
    Board board{};
    board[0] = CellKind::Lock;
    board[7] = hexToCell('C');
    board[78] = CellKind::Last;
    board[79] = CellKind::Last;
    QCOMPARE(document.board(), board);
    QCOMPARE(document.ballXText(), QStringLiteral("40"));
    QCOMPARE(document.ballYText(), QStringLiteral("30"));
}

void TestLevelMenu::pasteRefusesOtherText_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    // Ten complete rows without a ball line. The cases put a label, a bad row or a bad ball line
    // around them.
    const QString rows = QStringLiteral("\t.db\t\t$00,$00,$00,$00\n").repeated(10);
    QTest::newRow("prose") << QStringLiteral("Hello, world")
                           << QStringLiteral(
                                  "The clipboard holds no level: Line 1: \"Hello, world\" "
                                  "is no line of \".db\" and the values of row 1");
    QTest::newRow("empty") << QString()
                           << QStringLiteral("The clipboard holds no level: Line 1: the text ends "
                                             "before row 1");
    QTest::newRow("no ball line")
        << QStringLiteral("level1:\n") + rows
        << QStringLiteral("The clipboard holds no level: Line 11: the text ends before the ball "
                          "line");
    // The short row is refused at once, although ten good rows follow it.
    QTest::newRow("three values in a row")
        << QStringLiteral(".db $00,$00,$00\n") + rows
        << QStringLiteral("The clipboard holds no level: Line 1: row 1 of the level holds 3 "
                          "values; a row has 4");
    QTest::newRow("no byte") << QStringLiteral("lvl:\n.db $00,$100,$00,$00\n") + rows
                             << QStringLiteral("The clipboard holds no level: Line 2: row 1 holds "
                                               "\"$100\", which is no byte value from $00 to "
                                               "$FF");
    QTest::newRow("bad ball") << QStringLiteral("level1:\n") + rows + QStringLiteral(".db x1, 2\n")
                              << QStringLiteral("The clipboard holds no level: Line 12: the "
                                                "ball's column \"x1\" is not a valid integer "
                                                "value");
}

void TestLevelMenu::pasteRefusesOtherText() {
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    EditorWindows w;
    QGuiApplication::clipboard()->setText(clipboard);
    w.find<QAction>(QStringLiteral("PasteLevel1"))->trigger();
    // Exactly one message, and the checks below make sure that a refused paste adds neither a
    // level nor an undo step.
    QCOMPARE(w.prompts.errors(), QStringList{message});
    QCOMPARE(w.window.document().levelCount(), 1);
    QVERIFY(!w.window.document().canUndo());
}

void TestLevelMenu::goToLevel() {
    EditorWindows w;
    makeLevels(w, 5, 1);
    // The answers are used up in order, one per Ctrl+G. The 4 counts from 1, as the label does;
    // the 0 leaves the level as it is.
    w.prompts.levelAnswers = {4, 0};
    QTest::keyClick(&w.window, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("4/5"));
    QTest::keyClick(&w.window, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("4/5"));
    // The second prompt starts from level 4, which shows that it is given the level current at
    // that moment.
    QCOMPARE(w.prompts.asked,
             QStringList({QStringLiteral("level: 1/5"), QStringLiteral("level: 4/5")}));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
}

// QTEST_MAIN supplies the main function that runs the slots. The moc include has to follow the
// class, since Q_OBJECT is used in a source file here and not in a header.
QTEST_MAIN(TestLevelMenu)
#include "tst_levelmenu.moc"
