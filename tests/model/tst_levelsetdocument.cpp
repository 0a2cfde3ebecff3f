// SPDX-License-Identifier: GPL-2.0-or-later
#include "lastmessage.h"
#include "model/error.h"
#include "model/levelsetdocument.h"

#include <QSignalSpy>
#include <QTest>

using namespace krv;

namespace {

/** An editor with `count` levels, level k (from 0) marked by cell k holding a lock. */
void makeLevels(LevelSetDocument& editor, int count) {
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            editor.addLevel();
        editor.paintCells({k}, CellKind::Lock, EditKind::Paint);
    }
}

int markedLevel(const Board& board) {
    for (int k = 0; k < boardColumns; ++k) {
        if (board[k] == CellKind::Lock)
            return k;
    }
    return -1;
}

} // namespace

class TestLevelSetDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUp();
    void paintCell();
    void deleteTheOnlyLevel();
    void deleteLevel_data();
    void deleteLevel();
    void previousLevelOnTheFirstDoesNothing();
    void steppingStoresAndShows();
    void steppingIsNoEdit_data();
    void steppingIsNoEdit();
    void ballTextsKeepTheLowByte_data();
    void ballTextsKeepTheLowByte();
    void badBallTextBlocksLeavingTheLevel();
    void finishedBallTextShowsTheStoredValue_data();
    void finishedBallTextShowsTheStoredValue();
    void finishedBadBallTextIsRefused();
    void addLevelStoresFirst();
    void addLevelRefusesTheLevelAfterTheLast();
    void settersCountChangesOnly();
    void badNamesAreRefused_data();
    void badNamesAreRefused();
    void newLevelSet();
};

void TestLevelSetDocument::startUp() {
    LevelSetDocument editor;
    QCOMPARE(editor.levels().size(), 1);
    QCOMPARE(editor.levels().first(), Level());
    QCOMPARE(editor.board(), Level().cells);
    QCOMPARE(editor.currentLevelIndex(), 0);
    QCOMPARE(editor.ballXText(), QStringLiteral("5"));
    QCOMPARE(editor.ballYText(), QStringLiteral("5"));
    QCOMPARE(editor.levelCounter(), QStringLiteral("1/1"));
    QCOMPARE(editor.modifiedText(), QStringLiteral("Up To Date"));
    QCOMPARE(editor.levelFile(), QString());
    QCOMPARE(editor.name(), QStringLiteral("unnamed"));
    QCOMPARE(editor.newLife(), 1);
    QCOMPARE(editor.bonus(), 1);
    QCOMPARE(editor.loopLevels(), false);
    QCOMPARE(editor.flipBreak(), true);
}

void TestLevelSetDocument::paintCell() {
    LevelSetDocument editor;
    QSignalSpy cells(&editor, &LevelSetDocument::cellChanged);
    // Painting "nothing" over nothing still counts as an edit.
    editor.paintCells({45}, CellKind::None, EditKind::Paint);
    QVERIFY(editor.isModified());
    QCOMPARE(editor.modifiedText(), QStringLiteral("Modified"));

    editor.paintCells({27}, CellKind::Lock, EditKind::Paint);
    QCOMPARE(editor.board()[27], CellKind::Lock);
    // Only a cell that changes is redrawn, and the level holds it at once.
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells.last().first().toInt(), 27);
    QCOMPARE(editor.levels().first().cells[27], CellKind::Lock);
}

void TestLevelSetDocument::deleteTheOnlyLevel() {
    LevelSetDocument editor;
    test::LastMessage messages;
    messages.listen(editor);
    editor.deleteLevel();
    QCOMPARE(editor.levels().size(), 1);
    QCOMPARE(messages.text, QStringLiteral("Can't delete; not enough levels!"));
    QCOMPARE(editor.modifiedText(), QStringLiteral("Modified"));
}

void TestLevelSetDocument::deleteLevel_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("shownAfter");
    QTest::addColumn<QList<int>>("remaining");
    QTest::newRow("second of three") << 1 << 0 << QList<int>{0, 2};
    QTest::newRow("first of three") << 0 << 1 << QList<int>{1, 2};
    QTest::newRow("last of three") << 2 << 1 << QList<int>{0, 1};
}

void TestLevelSetDocument::deleteLevel() {
    QFETCH(int, current);
    QFETCH(int, shownAfter);
    QFETCH(QList<int>, remaining);
    LevelSetDocument editor;
    makeLevels(editor, 3);
    editor.requireBallNumbers();
    editor.showLevel(current);
    QSignalSpy refreshed(&editor, &LevelSetDocument::boardRefreshed);

    editor.deleteLevel();
    QCOMPARE(editor.levels().size(), 2);
    QCOMPARE(editor.currentLevelIndex(), 0 + (current == 2 ? 1 : 0));
    QCOMPARE(markedLevel(editor.board()), shownAfter);
    QCOMPARE(editor.levelCounter(), QStringLiteral("%1/2").arg(editor.currentLevelIndex() + 1));
    QCOMPARE(refreshed.size(), 1);
    editor.requireBallNumbers();
    for (int i = 0; i < 2; ++i)
        QCOMPARE(markedLevel(editor.levels().at(i).cells), remaining.at(i));
}

void TestLevelSetDocument::previousLevelOnTheFirstDoesNothing() {
    LevelSetDocument editor;
    makeLevels(editor, 2);
    editor.requireBallNumbers();
    editor.showLevel(0);
    editor.setModified(false);
    editor.setBallXText(QStringLiteral("not a number"));
    editor.setModified(false);

    // Nothing is stored, so the bad text does not get in the way.
    editor.previousLevel();
    QCOMPARE(editor.currentLevelIndex(), 0);
    QVERIFY(!editor.isModified());
}

void TestLevelSetDocument::steppingStoresAndShows() {
    LevelSetDocument editor;
    editor.addLevel();
    editor.showLevel(0);
    editor.paintCells({79}, CellKind::Spot, EditKind::Paint);
    editor.setBallXText(QStringLiteral("40"));

    editor.nextLevel();
    QCOMPARE(editor.board()[79], CellKind::None);
    QCOMPARE(editor.ballXText(), QStringLiteral("5"));
    editor.previousLevel();
    QCOMPARE(editor.board()[79], CellKind::Spot);
    QCOMPARE(editor.ballXText(), QStringLiteral("40"));
    QCOMPARE(editor.levelCounter(), QStringLiteral("1/2"));
}

void TestLevelSetDocument::steppingIsNoEdit_data() {
    QTest::addColumn<bool>("modified");
    QTest::newRow("up to date") << false;
    QTest::newRow("modified") << true;
}

void TestLevelSetDocument::steppingIsNoEdit() {
    QFETCH(bool, modified);
    LevelSetDocument editor;
    editor.addLevel();
    editor.setBallXText(QStringLiteral("70"));
    editor.setBallYText(QStringLiteral("60"));
    editor.previousLevel();
    editor.setModified(modified);

    // The ball texts change on every step, which would otherwise count as edits.
    editor.nextLevel();
    QCOMPARE(editor.ballXText(), QStringLiteral("70"));
    QCOMPARE(editor.isModified(), modified);
    editor.previousLevel();
    QCOMPARE(editor.ballXText(), QStringLiteral("5"));
    QCOMPARE(editor.isModified(), modified);
}

void TestLevelSetDocument::ballTextsKeepTheLowByte_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("300") << QStringLiteral("300") << 44;
    QTest::newRow("-5") << QStringLiteral("-5") << 251;
    QTest::newRow("$10") << QStringLiteral("$10") << 16;
    QTest::newRow("255") << QStringLiteral("255") << 255;
    QTest::newRow("256") << QStringLiteral("256") << 0;
}

void TestLevelSetDocument::ballTextsKeepTheLowByte() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    LevelSetDocument editor;
    editor.addLevel();
    editor.showLevel(0);
    editor.setBallXText(typed);
    editor.setBallYText(typed);

    editor.nextLevel();
    QCOMPARE(int(editor.levels().at(0).ballX), stored);
    QCOMPARE(int(editor.levels().at(0).ballY), stored);
    editor.previousLevel();
    QCOMPARE(editor.ballXText(), QString::number(stored));
}

void TestLevelSetDocument::badBallTextBlocksLeavingTheLevel() {
    LevelSetDocument editor;
    makeLevels(editor, 2);
    editor.setBallYText(QStringLiteral("abc"));

    for (auto step : {&LevelSetDocument::previousLevel, &LevelSetDocument::deleteLevel}) {
        try {
            (editor.*step)();
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.text(), QStringLiteral("'abc' is not a valid integer value"));
        }
        QCOMPARE(editor.currentLevelIndex(), 1);
        QCOMPARE(editor.levels().size(), 2);
    }
}

void TestLevelSetDocument::finishedBallTextShowsTheStoredValue_data() {
    QTest::addColumn<bool>("across");
    QTest::addColumn<QStringList>("typed"); // the texts of one typing burst, the last one kept
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("status"); // empty: the status line is left as it was
    QTest::newRow("X 300") << true
                           << QStringList{QStringLiteral("3"), QStringLiteral("30"),
                                          QStringLiteral("300")}
                           << QStringLiteral("44") << QStringLiteral("Ball X 300 is stored as 44");
    QTest::newRow("Y -5") << false << QStringList{QStringLiteral("-"), QStringLiteral("-5")}
                          << QStringLiteral("251") << QStringLiteral("Ball Y -5 is stored as 251");
    QTest::newRow("X $12C") << true << QStringList{QStringLiteral("$12C")} << QStringLiteral("44")
                            << QStringLiteral("Ball X $12C is stored as 44");
    QTest::newRow("X $10, the same value")
        << true << QStringList{QStringLiteral("$10")} << QStringLiteral("16") << QStringLiteral("");
    QTest::newRow("Y with spaces")
        << false << QStringList{QStringLiteral(" 7")} << QStringLiteral("7") << QStringLiteral("");
    QTest::newRow("X 40, as typed")
        << true << QStringList{QStringLiteral("40")} << QStringLiteral("40") << QStringLiteral("");
}

// Leaving a ball field shows the value that is saved; typing and the correction are one step.
void TestLevelSetDocument::finishedBallTextShowsTheStoredValue() {
    QFETCH(bool, across);
    QFETCH(QStringList, typed);
    QFETCH(QString, shown);
    QFETCH(QString, status);
    LevelSetDocument editor;
    test::LastMessage messages;
    messages.listen(editor);
    messages.text = QStringLiteral("before");
    const EditKind kind = across ? EditKind::BallX : EditKind::BallY;
    const auto text = [&] { return across ? editor.ballXText() : editor.ballYText(); };
    const auto stored = [&] {
        const Level& level = editor.levels().at(0);
        return int(across ? level.ballX : level.ballY);
    };
    for (const QString& t : typed)
        across ? editor.setBallXText(t) : editor.setBallYText(t);

    editor.finishBallText(kind);

    QCOMPARE(text(), shown);
    QCOMPARE(stored(), shown.toInt());
    QCOMPARE(messages.text, status.isEmpty() ? QStringLiteral("before") : status);
    QVERIFY(editor.isModified());
    editor.undo();
    QCOMPARE(text(), QStringLiteral("5"));
    QCOMPARE(stored(), 5);
    QVERIFY(!editor.isModified());
    QVERIFY(!editor.canUndo());
    editor.redo();
    QCOMPARE(text(), shown);
    // The step is closed: the next typing is a step of its own.
    across ? editor.setBallXText(QStringLiteral("9")) : editor.setBallYText(QStringLiteral("9"));
    editor.undo();
    QCOMPARE(text(), shown);
}

void TestLevelSetDocument::finishedBadBallTextIsRefused() {
    LevelSetDocument editor;
    makeLevels(editor, 2);
    editor.setBall(20, 30);
    editor.closeStep();
    // On the way to "2x", "2" was taken: the refusal goes back to the value before the typing.
    editor.setBallXText(QStringLiteral("2"));
    editor.setBallXText(QStringLiteral("2x"));
    try {
        editor.finishBallText(EditKind::BallX);
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.text(),
                 QStringLiteral("Ball X of level 2: '2x' is not a valid integer value"));
    }
    QCOMPARE(editor.ballXText(), QStringLiteral("20"));
    QCOMPARE(int(editor.levels().at(1).ballX), 20);
    // The level may be left now.
    editor.previousLevel();
    QCOMPARE(editor.currentLevelIndex(), 0);
}

void TestLevelSetDocument::addLevelStoresFirst() {
    LevelSetDocument editor;
    test::LastMessage messages;
    messages.listen(editor);
    editor.addLevel();
    editor.setModified(false);
    editor.paintCells({0}, CellKind::Hole, EditKind::Paint);
    editor.setBallXText(QStringLiteral("x"));

    QVERIFY_THROWS_EXCEPTION(Error, editor.addLevel());
    QCOMPARE(editor.levels().size(), 2);
    QCOMPARE(editor.currentLevelIndex(), 1);
    QCOMPARE(editor.levelCounter(), QStringLiteral("2/2"));

    editor.setBallXText(QStringLiteral("12"));
    editor.addLevel();
    QCOMPARE(editor.levels().size(), 3);
    QCOMPARE(editor.currentLevelIndex(), 2);
    QCOMPARE(editor.levels().at(1).cells[0], CellKind::Hole);
    QCOMPARE(editor.levels().at(1).ballX, 12);
    QCOMPARE(editor.board(), Level().cells);
    QCOMPARE(messages.text, QStringLiteral("level added"));
}

void TestLevelSetDocument::addLevelRefusesTheLevelAfterTheLast() {
    LevelSetDocument editor;
    test::LastMessage messages;
    messages.listen(editor);
    for (int i = 1; i < LevelSet::maxLevels; ++i)
        editor.addLevel();
    QCOMPARE(editor.levels().size(), 255);
    QCOMPARE(editor.levelCounter(), QStringLiteral("255/255"));
    editor.setModified(false);

    editor.addLevel();
    QCOMPARE(editor.levels().size(), 255);
    QCOMPARE(editor.levelCounter(), QStringLiteral("255/255"));
    QVERIFY(!editor.isModified());
    QCOMPARE(messages.text, QStringLiteral("Can't add; a level set holds at most 255 levels!"));
}

void TestLevelSetDocument::settersCountChangesOnly() {
    LevelSetDocument editor;
    QSignalSpy names(&editor, &LevelSetDocument::nameChanged);
    struct Edit {
        const char* what;
        std::function<void()> same;
        std::function<void()> different;
    };
    const QList<Edit> edits = {
        {"ball x", [&] { editor.setBallXText(QStringLiteral("5")); },
         [&] { editor.setBallXText(QStringLiteral("05")); }},
        {"ball y", [&] { editor.setBallYText(QStringLiteral("5")); },
         [&] { editor.setBallYText(QStringLiteral("6")); }},
        {"name", [&] { editor.setName(QStringLiteral("unnamed")); },
         [&] { editor.setName(QStringLiteral("Brick, Road")); }},
        {"new life", [&] { editor.setNewLife(1); }, [&] { editor.setNewLife(8); }},
        {"bonus", [&] { editor.setBonus(1); }, [&] { editor.setBonus(4); }},
        {"loop", [&] { editor.setLoopLevels(false); }, [&] { editor.setLoopLevels(true); }},
        {"flip", [&] { editor.setFlipBreak(true); }, [&] { editor.setFlipBreak(false); }},
    };
    for (const Edit& edit : edits) {
        editor.newLevelSet();
        edit.same();
        QVERIFY2(!editor.isModified(), edit.what);
        edit.different();
        QVERIFY2(editor.isModified(), edit.what);
    }
    QCOMPARE(names.size(), 1 + 1); // the edit above, and newLevelSet's "unnamed" after it
}

void TestLevelSetDocument::badNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("251 characters")
        << QString(251, u'n')
        << QStringLiteral("The level set name is 251 characters long; at most 250 fit");
    QTest::newRow("double quote") << QStringLiteral("say \"hi\"")
                                  << QStringLiteral(
                                         "The level set name may not contain a double quote");
    QTest::newRow("beyond Latin-1")
        << QStringLiteral("caf\u00e9 \u20ac")
        << QStringLiteral("The level set name may not contain '\u20ac': only Latin-1 characters "
                          "fit in a level file");
}

void TestLevelSetDocument::badNamesAreRefused() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    LevelSetDocument editor;
    try {
        editor.setName(name);
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.text(), message);
    }
    QCOMPARE(editor.name(), QStringLiteral("unnamed"));
    QVERIFY(!editor.isModified());
    editor.setName(QString(250, u'\u00ff'));
    QCOMPARE(editor.name().size(), 250);
}

void TestLevelSetDocument::newLevelSet() {
    LevelSetDocument editor;
    test::LastMessage messages;
    messages.listen(editor);
    makeLevels(editor, 3);
    editor.setName(QStringLiteral("Old"));
    editor.setNewLife(7);
    editor.setBonus(3);
    editor.setLoopLevels(true);
    editor.setFlipBreak(false);
    editor.setLevelFile(QStringLiteral("/tmp/old.z80"));

    editor.newLevelSet();
    QCOMPARE(editor.levelSet(), LevelSet());
    QCOMPARE(editor.board(), Level().cells);
    QCOMPARE(editor.levelCounter(), QStringLiteral("1/1"));
    QCOMPARE(editor.levelFile(), QString());
    QVERIFY(!editor.isModified());
    QCOMPARE(messages.text, QStringLiteral("new level file created"));
}

QTEST_GUILESS_MAIN(TestLevelSetDocument)
#include "tst_levelsetdocument.moc"
