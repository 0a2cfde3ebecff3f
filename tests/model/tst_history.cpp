// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/error.h"
#include "model/levelsetdocument.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace krv;

namespace {

using Edit = std::function<void(LevelSetDocument&)>;

/** Three saved levels, level k marked by a lock in cell k, with the second level current. */
void makeThreeLevels(LevelSetDocument& document) {
    // A new document already has one level, so a level is added from the second round on. addLevel
    // makes the new level current, and paintCells works on the current level, so each lock lands
    // on its own level.
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            document.addLevel();
        document.paintCells({k}, CellKind::Lock, EditKind::Paint);
    }
    document.goToLevel(1);
    // Marks this point as saved, so that undoing a single later edit must report an unmodified
    // document. The setup steps stay in the history below it.
    document.setModified(false);
}

// Collects what an undo has to restore, for comparison as one value. The ball texts are taken as
// typed, because a text such as "abc" stands for no number. The modified flag is left out: it
// depends on where the last save was, and the tests check it separately.
DocumentState stateOf(const LevelSetDocument& document) {
    return DocumentState{document.levelSet(), document.currentLevelIndex(), document.ballXText(),
                         document.ballYText()};
}

} // namespace

// Drives the undo history through the document's public calls. Each test makes its own document,
// so no steps carry over, and setModified(false) plays the part of a save.
class TestHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyEditUndoesAndRedoes_data();
    void everyEditUndoesAndRedoes();
    void refusedEditsRecordNothing();
    void burstsMergeUntilClosed();
    void strokesMergeByKey();
    void undoShowsTheLevelItChanges();
    void savedStateIsUpToDate();
    void newEditDropsTheRedoSteps();
    void newAndReadingClearTheHistory();
    void historyKeepsItsLimit();
};

void TestHistory::everyEditUndoesAndRedoes_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("name");
    // The name is both the row's label and the text expected from undoName and redoName, so
    // renaming an edit in the program means changing it here.
    auto row = [](const char* name, const Edit& edit) {
        QTest::newRow(name) << edit << QString::fromLatin1(name);
    };
    row("Paint", [](LevelSetDocument& e) { e.paintCells({36}, CellKind::Flip, EditKind::Paint); });
    row("Add Level", [](LevelSetDocument& e) { e.addLevel(); });
    row("Delete Level", [](LevelSetDocument& e) { e.deleteLevel(); });
    row("Ball X", [](LevelSetDocument& e) { e.setBallXText(QStringLiteral("300")); });
    row("Ball Y", [](LevelSetDocument& e) { e.setBallYText(QStringLiteral("$20")); });
    row("Move Ball", [](LevelSetDocument& e) { e.setBall(40, 30); });
    row("Level Set Name", [](LevelSetDocument& e) { e.setName(QStringLiteral("Castle")); });
    // Values are chosen to differ from those of a new set, where new life and bonus are both 1, so
    // that the edit is a real change.
    row("Points to New Life", [](LevelSetDocument& e) { e.setNewLife(6); });
    row("Bonus Points", [](LevelSetDocument& e) { e.setBonus(3); });
    row("Loop Levels", [](LevelSetDocument& e) { e.setLoopLevels(true); });
    row("Arrow Change is Breakable", [](LevelSetDocument& e) { e.setFlipBreak(false); });
    row("Insert Level",
        [](LevelSetDocument& e) { e.insertLevel(2, Level(), EditKind::InsertLevel); });
    // Moves the current level, index 1 after the setup, to the front.
    row("Move Level", [](LevelSetDocument& e) { e.moveLevel(0); });
    row("Clear Level", [](LevelSetDocument& e) { e.replaceLevel(Level(), EditKind::ClearLevel); });
}

void TestHistory::everyEditUndoesAndRedoes() {
    QFETCH(Edit, edit);
    QFETCH(QString, name);
    LevelSetDocument document;
    makeThreeLevels(document);
    const DocumentState before = stateOf(document);

    edit(document);
    const DocumentState after = stateOf(document);
    QVERIFY(document.isModified());
    QCOMPARE(document.undoName(), name);
    QVERIFY(!document.canRedo());

    document.undo();
    QCOMPARE(stateOf(document), before);
    QVERIFY(!document.isModified());
    QCOMPARE(document.modifiedText(), QStringLiteral("Up To Date"));
    QCOMPARE(document.redoName(), name);

    document.redo();
    QCOMPARE(stateOf(document), after);
    QVERIFY(document.isModified());
    // The counter is one-based while the index is zero-based: index 1 of three levels reads "2/3".
    QCOMPARE(
        document.levelCounter(),
        QStringLiteral("%1/%2").arg(after.currentLevelIndex + 1).arg(after.levelSet.levels.size()));

    // What is saved is what is shown, after the step and after undoing it again.
    QCOMPARE(document.levelSetToSave(), after.levelSet);
    // Moves the saved mark to the state after the edit. The same undo that led to an unmodified
    // document above now leads away from the saved state and must report a change.
    document.setModified(false);
    document.undo();
    QVERIFY(document.isModified());
    QCOMPARE(document.levelSetToSave(), before.levelSet);
}

void TestHistory::refusedEditsRecordNothing() {
    LevelSetDocument document;
    makeThreeLevels(document);
    // The document takes this text as an edit, but while it is not a number it refuses to leave or
    // rearrange the levels. That is why calls such as addLevel() and goToLevel(0), which work
    // elsewhere in these tests, throw here.
    document.setBallXText(QStringLiteral("abc"));
    const DocumentState before = stateOf(document);
    const QString undoName = document.undoName();

    const QList<std::function<void()>> refused = {
        [&] { document.addLevel(); },
        [&] { document.deleteLevel(); },
        [&] { document.insertLevel(0, Level(), EditKind::InsertLevel); },
        [&] { document.moveLevel(2); },
        [&] { document.goToLevel(0); },
        [&] { document.setName(QStringLiteral("a \"quote\"")); },
        [&] { document.paintCells({80}, CellKind::Lock, EditKind::Paint); },
        [&] { document.showLevel(3); },
    };
    // State and step name are compared after each call, so a half-done edit is caught at the call
    // that caused it. The paint call fails because the cells end at 79, showLevel(3) because the
    // levels end at index 2.
    for (const auto& edit : refused) {
        QVERIFY_THROWS_EXCEPTION(Error, edit());
        QCOMPARE(stateOf(document), before);
        QCOMPARE(document.undoName(), undoName);
    }
}

void TestHistory::burstsMergeUntilClosed() {
    LevelSetDocument document;
    document.setName(QStringLiteral("C"));
    document.setName(QStringLiteral("Ca"));
    document.setName(QStringLiteral("Cas"));
    // Without this the fourth name would join the burst, and one undo would lead straight back to
    // "unnamed" instead of "Cas".
    document.closeStep();
    document.setName(QStringLiteral("Cast"));

    document.undo();
    QCOMPARE(document.name(), QStringLiteral("Cas"));
    document.undo();
    QCOMPARE(document.name(), QStringLiteral("unnamed"));
    QVERIFY(!document.canUndo());

    // Another kind of edit ends a burst as well.
    document.setBonus(2);
    // Merges with the bonus of 2 into one step from 1 to 3. The loop edit then separates it from
    // the bonus of 4, which makes three steps: the first two undos take back the 4 and the loop,
    // the third goes from 3 to 1.
    document.setBonus(3);
    document.setLoopLevels(true);
    document.setBonus(4);
    document.undo();
    document.undo();
    QCOMPARE(document.bonus(), 3);
    document.undo();
    QCOMPARE(document.bonus(), 1);
}

void TestHistory::strokesMergeByKey() {
    LevelSetDocument document;
    const quint64 stroke = document.newStrokeKey();
    // One call per cell, as in a drag; the shared key makes the four calls a single step. The
    // erase has a key and a kind of its own and stays separate, so two undos empty the history.
    for (int cell : {0, 1, 2, 3})
        document.paintCells({cell}, CellKind::Blank, EditKind::Paint, stroke);
    document.paintCells({2, 3}, CellKind::None, EditKind::Erase, document.newStrokeKey());
    QCOMPARE(document.undoName(), QStringLiteral("Erase"));
    document.undo();
    QCOMPARE(document.undoName(), QStringLiteral("Paint"));
    document.undo();
    QCOMPARE(document.board(), Level().cells);
    QVERIFY(!document.canUndo());
}

void TestHistory::undoShowsTheLevelItChanges() {
    LevelSetDocument document;
    makeThreeLevels(document);
    document.paintCells({45}, CellKind::Key, EditKind::Paint); // on level 2
    document.goToLevel(0);
    // Created after the setup, so that it counts the signals of the undo alone. One refresh must
    // do, although both the current level and its cells change.
    QSignalSpy refreshed(&document, &LevelSetDocument::boardRefreshed);

    // Changing level is no step of its own: this takes back the paint on the second level, not the
    // move to the first.
    document.undo();
    QCOMPARE(document.currentLevelIndex(), 1);
    QCOMPARE(document.levelCounter(), QStringLiteral("2/3"));
    QCOMPARE(document.board()[45], CellKind::None);
    QCOMPARE(refreshed.size(), 1);
}

void TestHistory::savedStateIsUpToDate() {
    LevelSetDocument document;
    document.setNewLife(2);
    document.setModified(false); // saved here
    document.setLoopLevels(true);
    QSignalSpy modified(&document, &LevelSetDocument::modifiedChanged);

    document.undo();
    // last() needs at least one entry, so this also relies on the undo having sent the signal.
    QCOMPARE(modified.last().first().toBool(), false);
    document.undo();
    QVERIFY(document.isModified());
    document.redo();
    QVERIFY(!document.isModified());

    // A step does not merge into the saved one: typing on after a save is a step of its own.
    document.setNewLife(3);
    // Had the 3 merged into the saved step, this would lead to 1, and the saved value of 2 could
    // not be reached any more.
    document.undo();
    QCOMPARE(document.newLife(), 2);
    QVERIFY(!document.isModified());
}

void TestHistory::newEditDropsTheRedoSteps() {
    LevelSetDocument document;
    document.setNewLife(2);
    document.setModified(false);
    document.undo();
    document.setBonus(4); // the saved state is now out of reach
    QVERIFY(!document.canRedo());
    document.undo();
    // The document is back at new life 1, where it started, but the save was made at 2. With the
    // redo step gone, no undo or redo leads there.
    QVERIFY(document.isModified());
    QCOMPARE(document.newLife(), 1);
}

void TestHistory::newAndReadingClearTheHistory() {
    LevelSetDocument document;
    document.addLevel();
    document.newLevelSet();
    QVERIFY(!document.canUndo());
    QVERIFY(!document.isModified());

    // Gives the history a step again; otherwise it would be empty before adoptLevelSet and the
    // check below would prove nothing.
    document.addLevel();
    LevelSet read;
    read.name = QStringLiteral("Read");
    document.adoptLevelSet(read, true);
    QVERIFY(!document.canUndo());
    // A name line read counts as an edit, and no undo leads back to an unmodified state.
    QVERIFY(document.isModified());
}

void TestHistory::historyKeepsItsLimit() {
    LevelSetDocument document;
    // The value alternates, starting with true against the default false, so each call is a
    // change. Unlike a burst of bonus edits, these do not merge, or far fewer steps would be left.
    // The 20 oldest steps drop out.
    for (int i = 0; i < History::limit + 20; ++i)
        document.setLoopLevels(i % 2 == 0);
    int undone = 0;
    while (document.canUndo()) {
        document.undo();
        ++undone;
    }
    QCOMPARE(undone, History::limit);
    // The state at the start is beyond reach, so the oldest state kept is still modified.
    QVERIFY(document.isModified());
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
