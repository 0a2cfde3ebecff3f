// SPDX-License-Identifier: GPL-2.0-or-later
// The level overview: what each row shows, how it follows the editor, and what clicking and
// dragging a level do, through the real windows.

#include "leveloverview.h"
#include "model/ballscale.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

using namespace krv;
using krv::test::EditorWindows;

namespace {

Level level(std::initializer_list<std::pair<int, CellKind>> cells, int ballX = 5, int ballY = 5) {
    Level rec;
    for (const auto& [index, kind] : cells)
        rec.cells[index] = kind;
    rec.ballX = std::uint8_t(ballX);
    rec.ballY = std::uint8_t(ballY);
    return rec;
}

/** Three levels: one to warn about for each reason, and one that is fine. */
LevelSet threeLevels() {
    LevelSet set;
    set.levels = {
        level({{0, CellKind::Blocker}, {1, CellKind::Last}}),
        level({{0, CellKind::Lock}, {1, CellKind::Key}, {2, CellKind::Last}, {3, CellKind::Last}}),
        level({{10, CellKind::Spot}}, maxBallColumn + 1, 20),
    };
    return set;
}

/** The overview of the window, opened as the Level menu opens it. */
LevelOverview* openOverview(EditorWindows& w) {
    w.window.showLevelOverview();
    auto* overview = w.window.findChild<LevelOverview*>(QStringLiteral("frmOverview"));
    if (overview && !QTest::qWaitForWindowExposed(overview))
        qWarning("the overview was not shown");
    return overview;
}

int selectedRow(const LevelOverview* overview) {
    const QModelIndexList rows = overview->view()->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

void clickRow(LevelOverview* overview, int row) {
    QListView* view = overview->view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

} // namespace

class TestLevelOverview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void window();
    void rows();
    void followsAnEdit();
    void followsLevelsAddedAndDeleted();
    void clickShowsTheLevel();
    void clickRefusedByBadBallText();
    void dragMovesTheLevel_data();
    void dragMovesTheLevel();
    void fullSet();
};

void TestLevelOverview::window() {
    EditorWindows w;
    LevelOverview* overview = openOverview(w);
    QVERIFY(overview);
    QCOMPARE(overview->windowTitle(), QStringLiteral("Level Overview"));
    QVERIFY(overview->windowFlags() & Qt::Tool);
    QVERIFY(!overview->isModal());
    // Opening it again brings up the same window.
    w.window.showLevelOverview();
    QCOMPARE(w.window.findChildren<LevelOverview*>().size(), 1);
    // The main window goes on taking the mouse while the overview is up.
    clickControl(w, QStringLiteral("btnLock"));
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {},
                      w.client()->mapTo(&w.window, QPoint(40, 70)));
    QCOMPARE(w.window.document().undoName(), QStringLiteral("Paint"));
    QVERIFY(overview->isVisible());

    // The main window's shortcuts work in the overview, a tool window of it: a level dragged
    // there is taken back with the same keys.
    overview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(overview));
    QTest::keyClick(overview->view(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!w.window.document().canUndo());
    QTest::keyClick(overview->view(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.window.document().undoName(), QStringLiteral("Paint"));
}

void TestLevelOverview::rows() {
    EditorWindows w;
    w.window.document().adoptLevelSet(threeLevels(), true);
    LevelOverview* overview = openOverview(w);
    const QAbstractItemModel* model = overview->view()->model();
    QCOMPARE(model->rowCount(), 3);

    const struct {
        int breakables;
        int lasts;
        QStringList warnings;
    } expected[] = {
        {0, 1, {QStringLiteral("no brick to clear")}},
        {2, 2, {}},
        {1,
         0,
         {QStringLiteral("ball starts at column 84, row 20, outside the playing area (columns 0 "
                         "to 83, rows 0 to 65)")}},
    };
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(LevelListModel::NumberRole).toInt(), row + 1);
        QCOMPARE(index.data().toString(), QStringLiteral("Level %1").arg(row + 1));
        QCOMPARE(index.data(LevelListModel::BreakablesRole).toInt(), expected[row].breakables);
        QCOMPARE(index.data(LevelListModel::LastsRole).toInt(), expected[row].lasts);
        QCOMPARE(index.data(LevelListModel::WarningsRole).toStringList(), expected[row].warnings);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), expected[row].warnings.join(u'\n'));
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(picture.size(), QSize(121, 76));
    }
    // The pictures are drawn from the bricks: levels that differ look different.
    const QImage first = model->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
    QVERIFY(first != model->index(1, 0).data(Qt::DecorationRole).value<QPixmap>().toImage());
    QCOMPARE(first, LevelListModel::drawLevel(threeLevels().levels.at(0)).toImage());
    QVERIFY(first != LevelListModel::drawLevel(Level()).toImage());
    QCOMPARE(selectedRow(overview), 0);
}

// A paint on the board changes its own row and no other; the other pictures are kept.
void TestLevelOverview::followsAnEdit() {
    EditorWindows w;
    LevelSetDocument& document = w.window.document();
    document.adoptLevelSet(threeLevels(), true);
    document.goToLevel(1);
    LevelOverview* overview = openOverview(w);
    LevelListModel* model = overview->model();
    QList<qint64> keys;
    for (int row = 0; row < 3; ++row)
        keys << model->picture(row).cacheKey();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    clickControl(w, QStringLiteral("btnSpot"));
    clickControl(w, QStringLiteral("dia55"));
    QCOMPARE(document.board()[44], CellKind::Spot);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 1);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(model->index(1, 0).data(LevelListModel::BreakablesRole).toInt(), 3);
    QCOMPARE(model->picture(0).cacheKey(), keys.at(0));
    QCOMPARE(model->picture(2).cacheKey(), keys.at(2));
    QVERIFY(model->picture(1).cacheKey() != keys.at(1));
    QCOMPARE(model->picture(1).toImage(),
             LevelListModel::drawLevel(document.levels().at(1)).toImage());

    // Undo is followed as well, and a ball moved changes the warnings.
    document.undo();
    QCOMPARE(model->index(1, 0).data(LevelListModel::BreakablesRole).toInt(), 2);
    document.setBallXText(QStringLiteral("200"));
    QCOMPARE(model->index(1, 0).data(LevelListModel::WarningsRole).toStringList().size(), 1);
    QCOMPARE(changed.size(), 3);
}

void TestLevelOverview::followsLevelsAddedAndDeleted() {
    EditorWindows w;
    LevelSetDocument& document = w.window.document();
    LevelOverview* overview = openOverview(w);
    QCOMPARE(overview->view()->model()->rowCount(), 1);
    clickControl(w, QStringLiteral("btnAddLevel"));
    QCOMPARE(overview->view()->model()->rowCount(), 2);
    QCOMPARE(selectedRow(overview), 1);
    document.undo();
    QCOMPARE(overview->view()->model()->rowCount(), 1);
    QCOMPARE(selectedRow(overview), 0);
    document.adoptLevelSet(threeLevels(), true);
    QCOMPARE(overview->view()->model()->rowCount(), 3);
    QCOMPARE(overview->model()->index(2, 0).data(LevelListModel::BreakablesRole).toInt(), 1);
}

void TestLevelOverview::clickShowsTheLevel() {
    EditorWindows w;
    LevelSetDocument& document = w.window.document();
    document.adoptLevelSet(threeLevels(), true);
    LevelOverview* overview = openOverview(w);
    clickRow(overview, 2);
    QCOMPARE(document.currentLevelIndex(), 2);
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("3/3"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallX"))->text(), QStringLiteral("84"));
    QCOMPARE(selectedRow(overview), 2);
    // Showing a level is no edit.
    QVERIFY(!document.canUndo());
    // The highlight follows the level counter, whatever changes it.
    document.previousLevel();
    QCOMPARE(selectedRow(overview), 1);
    // The arrow keys move the highlight; Enter shows the level.
    overview->view()->setFocus();
    QTest::keyClick(overview->view(), Qt::Key_Up);
    QCOMPARE(document.currentLevelIndex(), 1);
    QTest::keyClick(overview->view(), Qt::Key_Return);
    QCOMPARE(document.currentLevelIndex(), 0);
    QCOMPARE(selectedRow(overview), 0);
    QCOMPARE(w.prompts.errors(), QStringList());
}

// A ball text that is no integer keeps the level on the board, as the level buttons do.
void TestLevelOverview::clickRefusedByBadBallText() {
    EditorWindows w;
    LevelSetDocument& document = w.window.document();
    document.adoptLevelSet(threeLevels(), true);
    LevelOverview* overview = openOverview(w);
    document.setBallXText(QStringLiteral("abc"));
    clickRow(overview, 1);
    QCOMPARE(w.prompts.errors().size(), 1);
    QVERIFY2(
        w.prompts.errors().first().contains(QStringLiteral("'abc' is not a valid integer value")),
        qPrintable(w.prompts.errors().first()));
    QCOMPARE(document.currentLevelIndex(), 0);
    QCOMPARE(selectedRow(overview), 0);
}

void TestLevelOverview::dragMovesTheLevel_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("dropBefore");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("current");
    QTest::newRow("first to the end") << 0 << 3 << QList<int>{1, 2, 0} << 2;
    QTest::newRow("first below the second") << 0 << 2 << QList<int>{1, 0, 2} << 1;
    QTest::newRow("last to the top") << 2 << 0 << QList<int>{2, 0, 1} << 0;
    QTest::newRow("middle to the end") << 1 << 3 << QList<int>{0, 2, 1} << 2;
}

// A dragged row dropped elsewhere reaches the model as the view's drop hands it on: a move of one
// row to stand before another. It is one step of the history.
void TestLevelOverview::dragMovesTheLevel() {
    QFETCH(int, from);
    QFETCH(int, dropBefore);
    QFETCH(QList<int>, order);
    QFETCH(int, current);
    EditorWindows w;
    LevelSetDocument& document = w.window.document();
    const LevelSet set = threeLevels();
    document.adoptLevelSet(set, true);
    document.setModified(false);
    LevelOverview* overview = openOverview(w);
    QAbstractItemModel* model = overview->view()->model();

    QVERIFY(model->moveRow(QModelIndex(), from, QModelIndex(), dropBefore));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(document.levels().at(row), set.levels.at(order.at(row)));
    QCOMPARE(document.currentLevelIndex(), current);
    QCOMPARE(selectedRow(overview), current);
    QCOMPARE(document.board(), set.levels.at(from).cells);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(model->index(row, 0).data(LevelListModel::BreakablesRole).toInt(),
                 countBreakables(set.levels.at(order.at(row)).cells));
    }

    QCOMPARE(document.undoName(), QStringLiteral("Move Level"));
    document.undo();
    QCOMPARE(document.levels(), set.levels);
    QCOMPARE(document.currentLevelIndex(), from);
    QCOMPARE(selectedRow(overview), from);
    QVERIFY(!document.canUndo());
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    document.redo();
    QCOMPARE(document.levels().at(current), set.levels.at(from));

    // A drop onto the row itself, or just after it, moves nothing.
    QVERIFY(!model->moveRow(QModelIndex(), current, QModelIndex(), current + 1));
    QCOMPARE(document.undoName(), QStringLiteral("Move Level"));
    QVERIFY(!document.canRedo());
    QCOMPARE(w.prompts.errors(), QStringList());
}

// 255 levels: only the rows shown are drawn, however far the list is scrolled.
void TestLevelOverview::fullSet() {
    EditorWindows w;
    LevelSetDocument& document = w.window.document();
    LevelSet set;
    set.levels.clear();
    for (int i = 0; i < LevelSet::maxLevels; ++i)
        set.levels.append(level({{i % boardCells, CellKind::Lock}}, i % 100, 5));
    document.adoptLevelSet(set, true);
    LevelOverview* overview = openOverview(w);
    QListView* view = overview->view();
    QCOMPARE(view->model()->rowCount(), 255);
    QApplication::processEvents();
    const int visible =
        view->viewport()->height() / view->visualRect(view->model()->index(0, 0)).height() + 2;
    const int drawnAtTop = overview->model()->keptPictures();
    QVERIFY2(drawnAtTop > 0 && drawnAtTop <= visible, qPrintable(QString::number(drawnAtTop)));

    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->viewport()->repaint();
    const int drawn = overview->model()->keptPictures();
    QVERIFY2(drawn > drawnAtTop && drawn <= 2 * visible, qPrintable(QString::number(drawn)));
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->model()->index(254, 0))));

    clickRow(overview, 254);
    QCOMPARE(document.currentLevelIndex(), 254);
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("255/255"));
    // Going to a level far away brings its row into view.
    document.goToLevel(3);
    QCOMPARE(selectedRow(overview), 3);
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(view->model()->index(3, 0))));
}

QTEST_MAIN(TestLevelOverview)
#include "tst_leveloverview.moc"
