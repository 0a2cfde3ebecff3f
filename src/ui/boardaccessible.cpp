// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardaccessible.h"

#include "boardview.h"
#include "model/levelsetdocument.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <array>

namespace krv {

namespace {

/** One cell of the board's table; it has no object of its own and lives as long as the table. */
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(BoardView* view, int index)
        : mView(view)
        , mIndex(index) {}

    // The QPointer turns null when the view is destroyed, so a cell that a screen reader still
    // holds can tell. The methods that read the view check this first.
    bool isValid() const override { return !mView.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table()->window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Built from the board's present content at each call. Index 20 is row 20 / 8 = 2 and column
    // 20 % 8 = 4, counted from zero, and so reads "Row 3, column 5" and the kind.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return QString();
        const CellKind kind = mView->document().board()[mIndex];
        // All three values go into one arg call, which fills the places in a single pass, so a
        // percent sign in a kind's name could not be taken for a place. The context is spelled out
        // because this class has no tr of its own.
        return QCoreApplication::translate("krv::BoardAccessible", "Row %1, column %2: %3")
            .arg(QString::number(rowIndex() + 1), QString::number(columnIndex() + 1),
                 cellKindDisplayName(kind));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        // Accessibility works in screen coordinates, so the corner is mapped from the view's; the
        // size stays as it is.
        const QRect cell = mView->cellRect(mIndex);
        return QRect(mView->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // The view has the keyboard focus as a whole, so a cell counts as focused only when the
        // cursor stands on it as well.
        state.focused = mView->hasFocus() && mView->cursorCell() == mIndex;
        state.selected = isSelected();
        return state;
    }

    // The cast is needed because the cell interface is a second base class, at another address
    // than the object's first; a plain this returned as void* would point to the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() && mView->selectedCells().contains(mIndex);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return mIndex % boardColumns; }
    int rowIndex() const override { return mIndex / boardColumns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // Qt keeps one interface for each object, so this yields the same BoardAccessible on every
    // call; indexOfChild relies on that when it compares pointers.
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(mView.data());
    }

private:
    QPointer<BoardView> mView;
    int mIndex;
};

/** The board as a table of its 80 cells. */
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardView* view)
        : QAccessibleWidget(view, QAccessible::Table) {}

    // The cells were handed to Qt's registry, so they are deleted through their ids, which also
    // takes them out of it. An id of zero belongs to a cell nobody asked for.
    ~BoardAccessible() override {
        for (const QAccessible::Id id : mCellIds) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    BoardView* view() const { return static_cast<BoardView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return boardCells; }
    // A cell is made and registered when first asked for, and found by its id from then on, so
    // repeated calls give the same interface. An index outside 0 to 79 gives null.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= boardCells)
            return nullptr;
        // A reference, so that the new id is stored in the array.
        QAccessible::Id& id = mCellIds[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(view(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // tableCellInterface() is not a const method, hence the cast; the child is not changed.
        // The table check keeps out cells of another board, and row 2, column 4 gives back 2 * 8 +
        // 4 = 20.
        if (const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface()) {
            if (cell->table() == this)
                return cell->rowIndex() * boardColumns + cell->columnIndex();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint pos = view()->mapFromGlobal(QPoint(x, y));
        // The point goes from screen to view to board coordinates, as the geometry function counts
        // from the board's corner. The krv:: is required: the member cellAt(row, column) hides the
        // free function. Off the cells it returns -1, which becomes null here.
        const int cell = krv::cellAt(pos - view()->boardRect().topLeft());
        return cell >= 0 ? child(cell) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return view()->hasFocus() ? child(view()->cursorCell()) : nullptr;
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Both coordinates are checked, not just the resulting index: row 0, column 8 would
        // otherwise give index 8, the first cell of row 1.
        if (row < 0 || row >= boardRows || column < 0 || column >= boardColumns)
            return nullptr;
        return child(row * boardColumns + column);
    }
    int selectedCellCount() const override { return int(view()->selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const int index : view()->selectedCells())
            cells.append(child(index));
        return cells;
    }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("krv::BoardAccessible", "Column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("krv::BoardAccessible", "Row %1").arg(row + 1);
    }
    // Whole rows and columns are not selected as such: the rectangle is a set of cells.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return boardColumns; }
    int rowCount() const override { return boardRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // False tells the caller that nothing was done: the selection can be read through this
    // interface but not changed.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells are made once and read the board when asked, so a change needs no bookkeeping.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Indexed as the board is, with zero for a cell not made yet. Mutable because child(), a const
    // method, fills it in.
    mutable std::array<QAccessible::Id, boardCells> mCellIds{};
};

// Qt offers its factories objects of many classes; null for anything but a BoardView leaves the
// object to the others.
QAccessibleInterface* boardFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<BoardView*>(object))
        return new BoardAccessible(view);
    return nullptr;
}

} // namespace

void installBoardAccessibility() {
    // The static's initializer runs on the first call only, so later calls do not install the
    // factory again.
    static const bool installed = (QAccessible::installFactory(boardFactory), true);
    Q_UNUSED(installed);
}

} // namespace krv
