// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/editor.h"
#include "model/error.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace krv;

namespace {

using Edit = std::function<void(Editor&)>;

/** Three saved levels, level k marked by a lock in cell k, with the second level current. */
void makeThreeLevels(Editor& editor) {
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            editor.AddLevel();
        editor.paintCells({k}, ckLock, EditKind::Paint);
    }
    editor.goToLevel(1);
    editor.setModified(false);
}

DocumentState stateOf(const Editor& editor) {
    return DocumentState{editor.levelSet(), editor.curLevel(), editor.ballXText(),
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
    row("Paint", [](Editor& e) { e.paintCells({36}, ckFlip, EditKind::Paint); });
    row("Add Level", [](Editor& e) { e.AddLevel(); });
    row("Delete Level", [](Editor& e) { e.DeleteLevel(); });
    row("Ball X", [](Editor& e) { e.setBallXText(QStringLiteral("300")); });
    row("Ball Y", [](Editor& e) { e.setBallYText(QStringLiteral("$20")); });
    row("Move Ball", [](Editor& e) { e.setBall(40, 30); });
    row("Level Set Name", [](Editor& e) { e.setName(QStringLiteral("Castle")); });
    row("Points to New Life", [](Editor& e) { e.setNewLife(6); });
    row("Bonus Points", [](Editor& e) { e.setBonus(3); });
    row("Loop Levels", [](Editor& e) { e.setLoopLevels(true); });
    row("Arrow Change is Breakable", [](Editor& e) { e.setFlipBreak(false); });
    row("Insert Level", [](Editor& e) { e.insertLevel(2, TLevelRec(), EditKind::InsertLevel); });
    row("Move Level", [](Editor& e) { e.moveLevel(0); });
    row("Clear Level", [](Editor& e) { e.replaceLevel(TLevelRec(), EditKind::ClearLevel); });
}

void TestHistory::everyEditUndoesAndRedoes() {
    QFETCH(Edit, edit);
    QFETCH(QString, name);
    Editor editor;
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
    QCOMPARE(editor.levelCounter(),
             QStringLiteral("%1/%2").arg(after.CurLevel + 1).arg(after.Set.Levels.size()));

    // What is saved is what is shown, after the step and after undoing it again.
    QCOMPARE(editor.levelSetToSave(), after.Set);
    editor.setModified(false);
    editor.undo();
    QVERIFY(editor.isModified());
    QCOMPARE(editor.levelSetToSave(), before.Set);
}

void TestHistory::refusedEditsRecordNothing() {
    Editor editor;
    makeThreeLevels(editor);
    editor.setBallXText(QStringLiteral("abc"));
    const DocumentState before = stateOf(editor);
    const QString undoName = editor.undoName();

    const QList<std::function<void()>> refused = {
        [&] { editor.AddLevel(); },
        [&] { editor.DeleteLevel(); },
        [&] { editor.insertLevel(0, TLevelRec(), EditKind::InsertLevel); },
        [&] { editor.moveLevel(2); },
        [&] { editor.goToLevel(0); },
        [&] { editor.setName(QStringLiteral("a \"quote\"")); },
        [&] { editor.paintCells({80}, ckLock, EditKind::Paint); },
        [&] { editor.ShowLevel(3); },
    };
    for (const auto& edit : refused) {
        QVERIFY_THROWS_EXCEPTION(Error, edit());
        QCOMPARE(stateOf(editor), before);
        QCOMPARE(editor.undoName(), undoName);
    }
}

void TestHistory::burstsMergeUntilClosed() {
    Editor editor;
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
    Editor editor;
    const quint64 stroke = editor.newStrokeKey();
    for (int cell : {0, 1, 2, 3})
        editor.paintCells({cell}, ckBlank, EditKind::Paint, stroke);
    editor.paintCells({8, 9}, ckNone, EditKind::Erase, editor.newStrokeKey());
    QCOMPARE(editor.undoName(), QStringLiteral("Erase"));
    editor.undo();
    QCOMPARE(editor.undoName(), QStringLiteral("Paint"));
    editor.undo();
    QCOMPARE(editor.board(), TLevelRec().Cells);
    QVERIFY(!editor.canUndo());
}

void TestHistory::undoShowsTheLevelItChanges() {
    Editor editor;
    makeThreeLevels(editor);
    editor.paintCells({45}, ckKey, EditKind::Paint); // on level 2
    editor.goToLevel(0);
    QSignalSpy refreshed(&editor, &Editor::boardRefreshed);

    editor.undo();
    QCOMPARE(editor.curLevel(), 1);
    QCOMPARE(editor.levelCounter(), QStringLiteral("2/3"));
    QCOMPARE(editor.board()[45], ckNone);
    QCOMPARE(refreshed.size(), 1);
}

void TestHistory::savedStateIsUpToDate() {
    Editor editor;
    editor.setNewLife(2);
    editor.setModified(false); // saved here
    editor.setLoopLevels(true);
    QSignalSpy modified(&editor, &Editor::modifiedChanged);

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
    Editor editor;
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
    Editor editor;
    editor.AddLevel();
    editor.NewLevelSet();
    QVERIFY(!editor.canUndo());
    QVERIFY(!editor.isModified());

    editor.AddLevel();
    LevelSet read;
    read.Name = QStringLiteral("Read");
    editor.adoptLevelSet(read, true);
    QVERIFY(!editor.canUndo());
    // A name line read counts as an edit, and no undo leads back to an unmodified state.
    QVERIFY(editor.isModified());
}

void TestHistory::historyKeepsItsLimit() {
    Editor editor;
    for (int i = 0; i < History::Limit + 20; ++i)
        editor.setLoopLevels(i % 2 == 0);
    int undone = 0;
    while (editor.canUndo()) {
        editor.undo();
        ++undone;
    }
    QCOMPARE(undone, History::Limit);
    // The state at the start is beyond reach, so the oldest state kept is still modified.
    QVERIFY(editor.isModified());
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
