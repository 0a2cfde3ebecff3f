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
void makeThreeLevels(LevelSetDocument& editor) {
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            editor.addLevel();
        editor.paintCells({k}, CellKind::Lock, EditKind::Paint);
    }
    editor.goToLevel(1);
    editor.setModified(false);
}

DocumentState stateOf(const LevelSetDocument& editor) {
    return DocumentState{editor.levelSet(), editor.currentLevelIndex(), editor.ballXText(),
                         editor.ballYText()};
}

} // namespace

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
    auto row = [](const char* name, Edit edit) {
        QTest::newRow(name) << edit << QString::fromLatin1(name);
    };
    row("Paint", [](LevelSetDocument& e) { e.paintCells({36}, CellKind::Flip, EditKind::Paint); });
    row("Add Level", [](LevelSetDocument& e) { e.addLevel(); });
    row("Delete Level", [](LevelSetDocument& e) { e.deleteLevel(); });
    row("Ball X", [](LevelSetDocument& e) { e.setBallXText(QStringLiteral("300")); });
    row("Ball Y", [](LevelSetDocument& e) { e.setBallYText(QStringLiteral("$20")); });
    row("Move Ball", [](LevelSetDocument& e) { e.setBall(40, 30); });
    row("Level Set Name", [](LevelSetDocument& e) { e.setName(QStringLiteral("Castle")); });
    row("Points to New Life", [](LevelSetDocument& e) { e.setNewLife(6); });
    row("Bonus Points", [](LevelSetDocument& e) { e.setBonus(3); });
    row("Loop Levels", [](LevelSetDocument& e) { e.setLoopLevels(true); });
    row("Arrow Change is Breakable", [](LevelSetDocument& e) { e.setFlipBreak(false); });
    row("Insert Level",
        [](LevelSetDocument& e) { e.insertLevel(2, Level(), EditKind::InsertLevel); });
    row("Move Level", [](LevelSetDocument& e) { e.moveLevel(0); });
    row("Clear Level", [](LevelSetDocument& e) { e.replaceLevel(Level(), EditKind::ClearLevel); });
}

void TestHistory::everyEditUndoesAndRedoes() {
    QFETCH(Edit, edit);
    QFETCH(QString, name);
    LevelSetDocument editor;
    makeThreeLevels(editor);
    const DocumentState before = stateOf(editor);

    edit(editor);
    const DocumentState after = stateOf(editor);
    QVERIFY(editor.isModified());
    QCOMPARE(editor.undoName(), name);
    QVERIFY(!editor.canRedo());

    editor.undo();
    QCOMPARE(stateOf(editor), before);
    QVERIFY(!editor.isModified());
    QCOMPARE(editor.modifiedText(), QStringLiteral("Up To Date"));
    QCOMPARE(editor.redoName(), name);

    editor.redo();
    QCOMPARE(stateOf(editor), after);
    QVERIFY(editor.isModified());
    QCOMPARE(
        editor.levelCounter(),
        QStringLiteral("%1/%2").arg(after.currentLevelIndex + 1).arg(after.levelSet.levels.size()));

    // What is saved is what is shown, after the step and after undoing it again.
    QCOMPARE(editor.levelSetToSave(), after.levelSet);
    editor.setModified(false);
    editor.undo();
    QVERIFY(editor.isModified());
    QCOMPARE(editor.levelSetToSave(), before.levelSet);
}

void TestHistory::refusedEditsRecordNothing() {
    LevelSetDocument editor;
    makeThreeLevels(editor);
    editor.setBallXText(QStringLiteral("abc"));
    const DocumentState before = stateOf(editor);
    const QString undoName = editor.undoName();

    const QList<std::function<void()>> refused = {
        [&] { editor.addLevel(); },
        [&] { editor.deleteLevel(); },
        [&] { editor.insertLevel(0, Level(), EditKind::InsertLevel); },
        [&] { editor.moveLevel(2); },
        [&] { editor.goToLevel(0); },
        [&] { editor.setName(QStringLiteral("a \"quote\"")); },
        [&] { editor.paintCells({80}, CellKind::Lock, EditKind::Paint); },
        [&] { editor.showLevel(3); },
    };
    for (const auto& edit : refused) {
        QVERIFY_THROWS_EXCEPTION(Error, edit());
        QCOMPARE(stateOf(editor), before);
        QCOMPARE(editor.undoName(), undoName);
    }
}

void TestHistory::burstsMergeUntilClosed() {
    LevelSetDocument editor;
    editor.setName(QStringLiteral("C"));
    editor.setName(QStringLiteral("Ca"));
    editor.setName(QStringLiteral("Cas"));
    editor.closeStep();
    editor.setName(QStringLiteral("Cast"));

    editor.undo();
    QCOMPARE(editor.name(), QStringLiteral("Cas"));
    editor.undo();
    QCOMPARE(editor.name(), QStringLiteral("unnamed"));
    QVERIFY(!editor.canUndo());

    // Another kind of edit ends a burst as well.
    editor.setBonus(2);
    editor.setBonus(3);
    editor.setLoopLevels(true);
    editor.setBonus(4);
    editor.undo();
    editor.undo();
    QCOMPARE(editor.bonus(), 3);
    editor.undo();
    QCOMPARE(editor.bonus(), 1);
}

void TestHistory::strokesMergeByKey() {
    LevelSetDocument editor;
    const quint64 stroke = editor.newStrokeKey();
    for (int cell : {0, 1, 2, 3})
        editor.paintCells({cell}, CellKind::Blank, EditKind::Paint, stroke);
    editor.paintCells({8, 9}, CellKind::None, EditKind::Erase, editor.newStrokeKey());
    QCOMPARE(editor.undoName(), QStringLiteral("Erase"));
    editor.undo();
    QCOMPARE(editor.undoName(), QStringLiteral("Paint"));
    editor.undo();
    QCOMPARE(editor.board(), Level().cells);
    QVERIFY(!editor.canUndo());
}

void TestHistory::undoShowsTheLevelItChanges() {
    LevelSetDocument editor;
    makeThreeLevels(editor);
    editor.paintCells({45}, CellKind::Key, EditKind::Paint); // on level 2
    editor.goToLevel(0);
    QSignalSpy refreshed(&editor, &LevelSetDocument::boardRefreshed);

    editor.undo();
    QCOMPARE(editor.currentLevelIndex(), 1);
    QCOMPARE(editor.levelCounter(), QStringLiteral("2/3"));
    QCOMPARE(editor.board()[45], CellKind::None);
    QCOMPARE(refreshed.size(), 1);
}

void TestHistory::savedStateIsUpToDate() {
    LevelSetDocument editor;
    editor.setNewLife(2);
    editor.setModified(false); // saved here
    editor.setLoopLevels(true);
    QSignalSpy modified(&editor, &LevelSetDocument::modifiedChanged);

    editor.undo();
    QCOMPARE(modified.last().first().toBool(), false);
    editor.undo();
    QVERIFY(editor.isModified());
    editor.redo();
    QVERIFY(!editor.isModified());

    // A step does not merge into the saved one: typing on after a save is a step of its own.
    editor.setNewLife(3);
    editor.undo();
    QCOMPARE(editor.newLife(), 2);
    QVERIFY(!editor.isModified());
}

void TestHistory::newEditDropsTheRedoSteps() {
    LevelSetDocument editor;
    editor.setNewLife(2);
    editor.setModified(false);
    editor.undo();
    editor.setBonus(4); // the saved state is now out of reach
    QVERIFY(!editor.canRedo());
    editor.undo();
    QVERIFY(editor.isModified());
    QCOMPARE(editor.newLife(), 1);
}

void TestHistory::newAndReadingClearTheHistory() {
    LevelSetDocument editor;
    editor.addLevel();
    editor.newLevelSet();
    QVERIFY(!editor.canUndo());
    QVERIFY(!editor.isModified());

    editor.addLevel();
    LevelSet read;
    read.name = QStringLiteral("Read");
    editor.adoptLevelSet(read, true);
    QVERIFY(!editor.canUndo());
    // A name line read counts as an edit, and no undo leads back to an unmodified state.
    QVERIFY(editor.isModified());
}

void TestHistory::historyKeepsItsLimit() {
    LevelSetDocument editor;
    for (int i = 0; i < History::limit + 20; ++i)
        editor.setLoopLevels(i % 2 == 0);
    int undone = 0;
    while (editor.canUndo()) {
        editor.undo();
        ++undone;
    }
    QCOMPARE(undone, History::limit);
    // The state at the start is beyond reach, so the oldest state kept is still modified.
    QVERIFY(editor.isModified());
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
