// SPDX-License-Identifier: GPL-2.0-or-later
#include "lastmessage.h"
#include "model/error.h"
#include "model/levelsetdocument.h"

#include <QSignalSpy>
#include <QTest>

using namespace krv;

namespace {

/** An editor with `count` levels, level k (from 0) marked by cell k holding a lock. */
void makeLevels(LevelSetDocument& document, int count) {
    for (int k = 0; k < count; ++k) {
        // A fresh document already holds one level, so a count of 3 needs just two addLevel calls.
        // addLevel moves to the level it adds, so the paint that follows marks that one, and the
        // document is left on the last level.
        if (k > 0)
            document.addLevel();
        document.paintCells({k}, CellKind::Lock, EditKind::Paint);
    }
}

// Reads the mark of makeLevels back from a board, so a test can tell which level it is looking at
// after indexes have shifted: a lock in cell 2 gives 2. Only the first boardColumns cells are
// searched, so makeLevels must not be asked for more levels than that.
int markedLevel(const Board& board) {
    for (int k = 0; k < boardColumns; ++k) {
        if (board[k] == CellKind::Lock)
            return k;
    }
    // No level made by makeLevels gives -1, so a blank board cannot pass for a marked one.
    return -1;
}

} // namespace

// Each test builds its own document, so no state passes from one to the next. A slot ending in
// _data fills the table for the slot of the same name, which Qt Test then runs once for each row.
// Many tests clear the modified mark partway, so that the final check sees only the call under
// test.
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
    LevelSetDocument document;
    QCOMPARE(document.levels().size(), 1);
    // Comparing with a default Level covers the cells and both ball values at once; the two ball
    // texts checked below are their decimal form.
    QCOMPARE(document.levels().first(), Level());
    QCOMPARE(document.board(), Level().cells);
    QCOMPARE(document.currentLevelIndex(), 0);
    QCOMPARE(document.ballXText(), QStringLiteral("5"));
    QCOMPARE(document.ballYText(), QStringLiteral("5"));
    QCOMPARE(document.levelCounter(), QStringLiteral("1/1"));
    QCOMPARE(document.modifiedText(), QStringLiteral("Up To Date"));
    QCOMPARE(document.levelFile(), QString());
    QCOMPARE(document.name(), QStringLiteral("unnamed"));
    QCOMPARE(document.newLife(), 1);
    QCOMPARE(document.bonus(), 1);
    QCOMPARE(document.loopLevels(), false);
    QCOMPARE(document.flipBreak(), true);
}

void TestLevelSetDocument::paintCell() {
    LevelSetDocument document;
    QSignalSpy cells(&document, &LevelSetDocument::cellChanged);
    // Painting "nothing" over nothing still counts as an edit.
    document.paintCells({45}, CellKind::None, EditKind::Paint);
    QVERIFY(document.isModified());
    QCOMPARE(document.modifiedText(), QStringLiteral("Modified"));

    document.paintCells({27}, CellKind::Lock, EditKind::Paint);
    QCOMPARE(document.board()[27], CellKind::Lock);
    // Only a cell that changes is redrawn, and the level holds it at once.
    QCOMPARE(cells.size(), 1);
    // The signal's first argument is the index of the cell that changed. The spy was there for
    // both paints, so a single entry for 27 shows that painting cell 45 sent nothing.
    QCOMPARE(cells.last().first().toInt(), 27);
    QCOMPARE(document.levels().first().cells[27], CellKind::Lock);
}

void TestLevelSetDocument::deleteTheOnlyLevel() {
    LevelSetDocument document;
    test::LastMessage messages;
    messages.listen(document);
    document.deleteLevel();
    QCOMPARE(document.levels().size(), 1);
    QCOMPARE(messages.text, QStringLiteral("Can't delete; not enough levels!"));
    // Nothing edited the document before, so the mark comes from the refused delete itself. The
    // refused addLevel at the upper limit differs: it leaves the document unmodified.
    QCOMPARE(document.modifiedText(), QStringLiteral("Modified"));
}

void TestLevelSetDocument::deleteLevel_data() {
    QTest::addColumn<int>("current");
    // The mark of the level shown afterwards, not its index. Deleting the first of 0, 1, 2 shows
    // mark 1 at index 0, because the later levels move down by one.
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
    LevelSetDocument document;
    makeLevels(document, 3);
    document.requireBallNumbers();
    document.showLevel(current);
    // Created after the levels are made and shown, so that only the refresh sent by deleteLevel is
    // counted.
    QSignalSpy refreshed(&document, &LevelSetDocument::boardRefreshed);

    document.deleteLevel();
    QCOMPARE(document.levels().size(), 2);
    // The level before the deleted one becomes current, or the new first one if there is none
    // before: from 0, 1 and 2 the index goes to 0, 0 and 1.
    QCOMPARE(document.currentLevelIndex(), 0 + (current == 2 ? 1 : 0));
    QCOMPARE(markedLevel(document.board()), shownAfter);
    QCOMPARE(document.levelCounter(), QStringLiteral("%1/2").arg(document.currentLevelIndex() + 1));
    QCOMPARE(refreshed.size(), 1);
    document.requireBallNumbers();
    // The marks prove that the right level went and that the other two kept their order; the count
    // alone would not.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(markedLevel(document.levels().at(i).cells), remaining.at(i));
}

void TestLevelSetDocument::previousLevelOnTheFirstDoesNothing() {
    LevelSetDocument document;
    makeLevels(document, 2);
    document.requireBallNumbers();
    document.showLevel(0);
    document.setModified(false);
    document.setBallXText(QStringLiteral("not a number"));
    // Typing a ball text is an edit in itself, so the mark is cleared again here; otherwise the
    // last check could not tell the typing from the step.
    document.setModified(false);

    // Nothing is stored, so the bad text does not get in the way.
    document.previousLevel();
    QCOMPARE(document.currentLevelIndex(), 0);
    QVERIFY(!document.isModified());
}

void TestLevelSetDocument::steppingStoresAndShows() {
    LevelSetDocument document;
    document.addLevel();
    // addLevel left the document on the second level. The edits below must go to the first, so
    // that the second stays blank for comparison.
    document.showLevel(0);
    document.paintCells({79}, CellKind::Spot, EditKind::Paint);
    document.setBallXText(QStringLiteral("40"));

    document.nextLevel();
    // The second level was never edited, so it shows an empty cell and the default 5. Seeing 40 or
    // the spot here would mean that the first level's edits had leaked into it.
    QCOMPARE(document.board()[79], CellKind::None);
    QCOMPARE(document.ballXText(), QStringLiteral("5"));
    document.previousLevel();
    QCOMPARE(document.board()[79], CellKind::Spot);
    QCOMPARE(document.ballXText(), QStringLiteral("40"));
    QCOMPARE(document.levelCounter(), QStringLiteral("1/2"));
}

// Both states are tried, because a step must neither set the mark nor clear it.
void TestLevelSetDocument::steppingIsNoEdit_data() {
    QTest::addColumn<bool>("modified");
    QTest::newRow("up to date") << false;
    QTest::newRow("modified") << true;
}

void TestLevelSetDocument::steppingIsNoEdit() {
    QFETCH(bool, modified);
    LevelSetDocument document;
    document.addLevel();
    // The second level gets 70 and 60 while the first keeps 5 and 5, so both texts differ on each
    // step below.
    document.setBallXText(QStringLiteral("70"));
    document.setBallYText(QStringLiteral("60"));
    document.previousLevel();
    // Set only after the typing and the step back, both of which are preparation, so that each row
    // starts from a known mark.
    document.setModified(modified);

    // The ball texts change on every step, which would otherwise count as edits.
    document.nextLevel();
    QCOMPARE(document.ballXText(), QStringLiteral("70"));
    QCOMPARE(document.isModified(), modified);
    document.previousLevel();
    QCOMPARE(document.ballXText(), QStringLiteral("5"));
    QCOMPARE(document.isModified(), modified);
}

// The stored value is the typed number modulo 256: 300 - 256 = 44, -5 + 256 = 251, and 256 becomes
// 0. 255 is the largest that stays as it is. A leading $ makes the digits hexadecimal, so $10 is
// 16.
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
    LevelSetDocument document;
    // With a second level there is somewhere to step to, and stepping away and back makes the
    // document rebuild the text from the stored byte.
    document.addLevel();
    document.showLevel(0);
    document.setBallXText(typed);
    document.setBallYText(typed);

    document.nextLevel();
    QCOMPARE(int(document.levels().at(0).ballX), stored);
    QCOMPARE(int(document.levels().at(0).ballY), stored);
    document.previousLevel();
    // The typed form is gone after the round trip: "$10" comes back as "16" and "300" as "44".
    QCOMPARE(document.ballXText(), QString::number(stored));
}

void TestLevelSetDocument::badBallTextBlocksLeavingTheLevel() {
    LevelSetDocument document;
    makeLevels(document, 2);
    document.setBallYText(QStringLiteral("abc"));

    // Both steps run on the same document, so the second also shows that the first refusal left
    // the bad text in place. makeLevels ended on index 1, so previousLevel has a level to go to
    // and must look at the text.
    for (auto step : {&LevelSetDocument::previousLevel, &LevelSetDocument::deleteLevel}) {
        try {
            (document.*step)();
            // Reached only if the step did not throw; QFAIL then ends the test.
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.text(), QStringLiteral("'abc' is not a valid integer value"));
        }
        QCOMPARE(document.currentLevelIndex(), 1);
        QCOMPARE(document.levels().size(), 2);
    }
}

void TestLevelSetDocument::finishedBallTextShowsTheStoredValue_data() {
    QTest::addColumn<bool>("across");
    QTest::addColumn<QStringList>("typed"); // the texts of one typing burst, the last one kept
    // A burst such as "3", "30", "300" imitates a field that reports its text after each key. In
    // the row for Y -5 the burst passes through "-", which is no number yet and must not be
    // refused while typing.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("status"); // empty: the status line is left as it was
    QTest::newRow("X 300") << true
                           << QStringList{QStringLiteral("3"), QStringLiteral("30"),
                                          QStringLiteral("300")}
                           << QStringLiteral("44") << QStringLiteral("Ball X 300 is stored as 44");
    QTest::newRow("Y -5") << false << QStringList{QStringLiteral("-"), QStringLiteral("-5")}
                          << QStringLiteral("251") << QStringLiteral("Ball Y -5 is stored as 251");
    // $12C is 256 + 32 + 12 = 300, so 44 is stored. The status line quotes the text as typed, not
    // its decimal value.
    QTest::newRow("X $12C") << true << QStringList{QStringLiteral("$12C")} << QStringLiteral("44")
                            << QStringLiteral("Ball X $12C is stored as 44");
    // Only the notation changes here, not the value, so the text becomes "16" without a message.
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
    LevelSetDocument document;
    test::LastMessage messages;
    messages.listen(document);
    // A text that the document does not send, so that a status line left alone can be told from
    // one that was emptied.
    messages.text = QStringLiteral("before");
    const EditKind kind = across ? EditKind::BallX : EditKind::BallY;
    const auto text = [&] { return across ? document.ballXText() : document.ballYText(); };
    const auto stored = [&] {
        const Level& level = document.levels().at(0);
        return int(across ? level.ballX : level.ballY);
    };
    for (const QString& t : typed)
        across ? document.setBallXText(t) : document.setBallYText(t);

    document.finishBallText(kind);

    QCOMPARE(text(), shown);
    // The level holds the value at once, without being left first.
    QCOMPARE(stored(), shown.toInt());
    QCOMPARE(messages.text, status.isEmpty() ? QStringLiteral("before") : status);
    QVERIFY(document.isModified());
    // One undo must go back past the correction and the whole burst to the starting 5. If each
    // text were a step of its own, "X 300" would stop at an earlier text and canUndo would still
    // be true.
    document.undo();
    QCOMPARE(text(), QStringLiteral("5"));
    QCOMPARE(stored(), 5);
    QVERIFY(!document.isModified());
    QVERIFY(!document.canUndo());
    document.redo();
    QCOMPARE(text(), shown);
    // The step is closed: the next typing is a step of its own.
    across ? document.setBallXText(QStringLiteral("9"))
           : document.setBallYText(QStringLiteral("9"));
    // Takes back only the 9. If finishBallText had left the step open, this undo would go on to
    // the 5 from before the first typing.
    document.undo();
    QCOMPARE(text(), shown);
}

void TestLevelSetDocument::finishedBadBallTextIsRefused() {
    LevelSetDocument document;
    makeLevels(document, 2);
    document.setBall(20, 30);
    // Ends the step made by setBall, so the typing below starts a new one that has 20 as the value
    // to return to.
    document.closeStep();
    // On the way to "2x", "2" was taken: the refusal goes back to the value before the typing.
    document.setBallXText(QStringLiteral("2"));
    document.setBallXText(QStringLiteral("2x"));
    try {
        document.finishBallText(EditKind::BallX);
        QFAIL("no error");
    } catch (const Error& error) {
        // The message counts levels from 1, so index 1 is reported as level 2. It also names the
        // field, which the error thrown on stepping away does not.
        QCOMPARE(error.text(),
                 QStringLiteral("Ball X of level 2: '2x' is not a valid integer value"));
    }
    QCOMPARE(document.ballXText(), QStringLiteral("20"));
    QCOMPARE(int(document.levels().at(1).ballX), 20);
    // The level may be left now.
    document.previousLevel();
    QCOMPARE(document.currentLevelIndex(), 0);
}

void TestLevelSetDocument::addLevelStoresFirst() {
    LevelSetDocument document;
    test::LastMessage messages;
    messages.listen(document);
    document.addLevel();
    document.setModified(false);
    document.paintCells({0}, CellKind::Hole, EditKind::Paint);
    document.setBallXText(QStringLiteral("x"));

    // "x" cannot be stored, so addLevel throws before it adds anything: the count, the index and
    // the counter stay as they were.
    QVERIFY_THROWS_EXCEPTION(Error, document.addLevel());
    QCOMPARE(document.levels().size(), 2);
    QCOMPARE(document.currentLevelIndex(), 1);
    QCOMPARE(document.levelCounter(), QStringLiteral("2/2"));

    document.setBallXText(QStringLiteral("12"));
    document.addLevel();
    QCOMPARE(document.levels().size(), 3);
    QCOMPARE(document.currentLevelIndex(), 2);
    // The hole painted before the failed call is still there, and the corrected 12 was stored on
    // the way to the new level.
    QCOMPARE(document.levels().at(1).cells[0], CellKind::Hole);
    QCOMPARE(document.levels().at(1).ballX, 12);
    QCOMPARE(document.board(), Level().cells);
    QCOMPARE(messages.text, QStringLiteral("level added"));
}

void TestLevelSetDocument::addLevelRefusesTheLevelAfterTheLast() {
    LevelSetDocument document;
    test::LastMessage messages;
    messages.listen(document);
    // Starts at 1 because the document already has one level: 254 calls bring it to 255.
    for (int i = 1; i < LevelSet::maxLevels; ++i)
        document.addLevel();
    QCOMPARE(document.levels().size(), 255);
    QCOMPARE(document.levelCounter(), QStringLiteral("255/255"));
    document.setModified(false);

    document.addLevel();
    QCOMPARE(document.levels().size(), 255);
    QCOMPARE(document.levelCounter(), QStringLiteral("255/255"));
    // A refused add changes nothing, so it must not count as an edit; the message alone reports
    // it.
    QVERIFY(!document.isModified());
    QCOMPARE(messages.text, QStringLiteral("Can't add; a level set holds at most 255 levels!"));
}

void TestLevelSetDocument::settersCountChangesOnly() {
    LevelSetDocument document;
    QSignalSpy names(&document, &LevelSetDocument::nameChanged);
    // One setter under test: same passes the value that a new level set already has, different
    // passes another one, and what names the row when a check fails.
    struct Edit {
        const char* what;
        std::function<void()> same;
        std::function<void()> different;
    };
    // For the ball fields the text is compared, not the number: "05" still means 5 but counts as a
    // change.
    const QList<Edit> edits = {
        {"ball x", [&] { document.setBallXText(QStringLiteral("5")); },
         [&] { document.setBallXText(QStringLiteral("05")); }},
        {"ball y", [&] { document.setBallYText(QStringLiteral("5")); },
         [&] { document.setBallYText(QStringLiteral("6")); }},
        {"name", [&] { document.setName(QStringLiteral("unnamed")); },
         [&] { document.setName(QStringLiteral("Brick, Road")); }},
        {"new life", [&] { document.setNewLife(1); }, [&] { document.setNewLife(8); }},
        {"bonus", [&] { document.setBonus(1); }, [&] { document.setBonus(4); }},
        {"loop", [&] { document.setLoopLevels(false); }, [&] { document.setLoopLevels(true); }},
        {"flip", [&] { document.setFlipBreak(true); }, [&] { document.setFlipBreak(false); }},
    };
    for (const Edit& edit : edits) {
        // Brings back the starting values and clears the mark, so that each entry is judged apart
        // from the one before and its same call really repeats the current value.
        document.newLevelSet();
        edit.same();
        QVERIFY2(!document.isModified(), edit.what);
        edit.different();
        QVERIFY2(document.isModified(), edit.what);
    }
    // The other newLevelSet calls find the name already at "unnamed" and send no signal.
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
    LevelSetDocument document;
    try {
        document.setName(name);
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.text(), message);
    }
    QCOMPARE(document.name(), QStringLiteral("unnamed"));
    QVERIFY(!document.isModified());
    // Both limits are inclusive: 250 characters fit, and U+00FF is the last character of Latin-1.
    document.setName(QString(250, u'\u00ff'));
    QCOMPARE(document.name().size(), 250);
}

void TestLevelSetDocument::newLevelSet() {
    LevelSetDocument document;
    test::LastMessage messages;
    messages.listen(document);
    // From here to the file path, the values are moved away from their defaults, so that a field
    // newLevelSet forgot to reset would show up below.
    makeLevels(document, 3);
    document.setName(QStringLiteral("Old"));
    document.setNewLife(7);
    document.setBonus(3);
    document.setLoopLevels(true);
    document.setFlipBreak(false);
    document.setLevelFile(QStringLiteral("/tmp/old.z80"));

    document.newLevelSet();
    QCOMPARE(document.levelSet(), LevelSet());
    // The board on show is checked apart from the level set, as it must be replaced too; until now
    // it showed the third level with its lock.
    QCOMPARE(document.board(), Level().cells);
    QCOMPARE(document.levelCounter(), QStringLiteral("1/1"));
    QCOMPARE(document.levelFile(), QString());
    QVERIFY(!document.isModified());
    QCOMPARE(messages.text, QStringLiteral("new level file created"));
}

// Starts a QCoreApplication without any GUI, so the tests need no display and the document must
// work without one.
QTEST_GUILESS_MAIN(TestLevelSetDocument)
#include "tst_levelsetdocument.moc"
