// SPDX-License-Identifier: GPL-2.0-or-later
// Undo and Redo through the window: the Edit menu, its shortcuts wherever the focus is, and what
// the controls show after each step.

#include "temphome.h"
#include "windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace krv;
using namespace krv::test;

namespace {

QString actionText(EditorWindows& w, const char* name) {
    auto* action = w.find<QAction>(QString::fromLatin1(name));
    return action->isEnabled() ? action->text() : QStringLiteral("(off) ") + action->text();
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

public:
    // Loading a file puts it into the recent files of the user's settings.
    static void initMain() { krv::test::useTemporaryHome(); }

private Q_SLOTS:
    void menuNamesTheStep();
    void paintingWhatACellHoldsIsNoStep();
    void shortcutsActInTextFields_data();
    void shortcutsActInTextFields();
    void typingIsOneStepPerBurst();
    void undoShowsTheLevel();
    void newAndLoadClearTheHistory();
    void saveShowsWhatItWroteAsSteps();
};

void TestUndo::menuNamesTheStep() {
    EditorWindows w;
    QCOMPARE(actionText(w, "Undo1"), QStringLiteral("(off) &Undo"));
    QCOMPARE(actionText(w, "Redo1"), QStringLiteral("(off) &Redo"));

    clickControl(w, QStringLiteral("btnLock"));
    clickControl(w, QStringLiteral("dia34"));
    clickControl(w, QStringLiteral("btnDelLevel"));
    QCOMPARE(actionText(w, "Undo1"), QStringLiteral("&Undo Delete Level"));

    QTest::keyClick(&w.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(actionText(w, "Undo1"), QStringLiteral("&Undo Paint"));
    QCOMPARE(actionText(w, "Redo1"), QStringLiteral("&Redo Delete Level"));
    QTest::keyClick(&w.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.window.document().board()[27], CellKind::None);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QCOMPARE(actionText(w, "Undo1"), QStringLiteral("(off) &Undo"));

    QTest::keyClick(&w.window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.window.document().board()[27], CellKind::Lock);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    QTest::keyClick(&w.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(actionText(w, "Redo1"), QStringLiteral("(off) &Redo"));
    // The status line says what the last command did.
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("redone: Delete Level"));
}

// A click that paints a cell with what it holds (None chosen, on an empty cell) changes nothing:
// it is no step to undo, but it still counts as an edit.
void TestUndo::paintingWhatACellHoldsIsNoStep() {
    EditorWindows w;
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    clickControl(w, QStringLiteral("btnNone"));
    clickControl(w, QStringLiteral("dia34"));
    QCOMPARE(actionText(w, "Undo1"), QStringLiteral("(off) &Undo"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    clickControl(w, QStringLiteral("btnKey"));
    clickControl(w, QStringLiteral("dia34"));
    QCOMPARE(actionText(w, "Undo1"), QStringLiteral("&Undo Paint"));
}

void TestUndo::shortcutsActInTextFields_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("edtLevelName") << QStringLiteral("edtLevelName");
    QTest::newRow("edtBallX") << QStringLiteral("edtBallX");
    QTest::newRow("edtBallY") << QStringLiteral("edtBallY");
    QTest::newRow("spnBonus") << QStringLiteral("spnBonus");
}

// Ctrl+Z in a text field takes back a step of the document's history, not the field's own
// typing, and the field shows the state reached.
void TestUndo::shortcutsActInTextFields() {
    QFETCH(QString, field);
    EditorWindows w;
    clickControl(w, QStringLiteral("chkLoopLevels"));
    auto* control = w.find(field);
    clickAt(w, control->geometry().center());
    QVERIFY(control->hasFocus());
    if (qobject_cast<QSpinBox*>(control))
        QTest::keyClick(control, Qt::Key_Up);
    else
        QTest::keyClicks(control, QStringLiteral("3"));
    const auto text = [&] {
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            return spin->text();
        return qobject_cast<QLineEdit*>(control)->text();
    };
    const QString typed = text();

    QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(text() != typed);
    QVERIFY(w.window.document().loopLevels());
    QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!w.window.document().loopLevels());
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QTest::keyClick(control, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(text(), typed);
    QCOMPARE(w.prompts.errors(), QStringList());
}

void TestUndo::typingIsOneStepPerBurst() {
    EditorWindows w;
    auto* name = w.find<QLineEdit>(QStringLiteral("edtLevelName"));
    clickAt(w, name->geometry().center());
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Castle"));
    // Leaving the field ends the burst; the next typing is a step of its own.
    clickControl(w, QStringLiteral("edtBallX"));
    clickAt(w, name->geometry().center());
    name->end(false);
    QTest::keyClicks(name, QStringLiteral(" II"));
    QCOMPARE(w.window.document().name(), QStringLiteral("Castle II"));

    w.find<QAction>(QStringLiteral("Undo1"))->trigger();
    QCOMPARE(name->text(), QStringLiteral("Castle"));
    w.find<QAction>(QStringLiteral("Undo1"))->trigger();
    QCOMPARE(name->text(), QStringLiteral("unnamed"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
}

void TestUndo::undoShowsTheLevel() {
    EditorWindows w;
    clickControl(w, QStringLiteral("btnKey"));
    clickControl(w, QStringLiteral("dia11"));
    clickControl(w, QStringLiteral("btnAddLevel"));
    clickControl(w, QStringLiteral("btnAddLevel"));
    auto* counter = w.find<QLabel>(QStringLiteral("lblCurLevel"));
    QCOMPARE(counter->text(), QStringLiteral("3/3"));

    auto* undo = w.find<QAction>(QStringLiteral("Undo1"));
    undo->trigger();
    undo->trigger();
    QCOMPARE(counter->text(), QStringLiteral("1/1"));
    undo->trigger();
    QCOMPARE(w.window.document().board()[0], CellKind::None);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
}

void TestUndo::newAndLoadClearTheHistory() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    EditorWindows w;
    clickControl(w, QStringLiteral("btnAddLevel"));
    w.prompts.saveAnswers = {Prompts::Answer::No};
    w.prompts.fileAnswers = {QStringLiteral(KRV_TEST_DATA "/three-levels.z80")};
    w.find<QAction>(QStringLiteral("Load1"))->trigger();
    QCOMPARE(actionText(w, "Undo1"), QStringLiteral("(off) &Undo"));

    clickControl(w, QStringLiteral("btnDelLevel"));
    QVERIFY(w.find<QAction>(QStringLiteral("Undo1"))->isEnabled());
    w.prompts.saveAnswers = {Prompts::Answer::No};
    w.find<QAction>(QStringLiteral("New1"))->trigger();
    QCOMPARE(actionText(w, "Undo1"), QStringLiteral("(off) &Undo"));
    QCOMPARE(actionText(w, "Redo1"), QStringLiteral("(off) &Redo"));
}

// Save shows what it wrote through the history: the typed 300 reads 44 and the emptied name
// "unnamed". The saved state is the one after those steps, and Undo takes them back.
void TestUndo::saveShowsWhatItWroteAsSteps() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    EditorWindows w;
    auto* name = w.find<QLineEdit>(QStringLiteral("edtLevelName"));
    auto* ballX = w.find<QLineEdit>(QStringLiteral("edtBallX"));
    clickAt(w, name->geometry().center());
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    clickAt(w, ballX->geometry().center());
    ballX->selectAll();
    QTest::keyClicks(ballX, QStringLiteral("300"));
    // The shortcut saves with the focus still in the field.
    w.prompts.fileAnswers = {dir.filePath(QStringLiteral("saved.z80"))};
    QTest::keyClick(ballX, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(ballX->text(), QStringLiteral("44"));
    QCOMPARE(name->text(), QStringLiteral("unnamed"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    w.find<QAction>(QStringLiteral("Undo1"))->trigger();
    QCOMPARE(name->text(), QString());
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    w.find<QAction>(QStringLiteral("Redo1"))->trigger();
    QCOMPARE(name->text(), QStringLiteral("unnamed"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QCOMPARE(w.prompts.errors(), QStringList());
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
