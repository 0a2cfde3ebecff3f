// SPDX-License-Identifier: GPL-2.0-or-later
#include "leveloverview.h"

#include "boardgeometry.h"
#include "model/ballscale.h"
#include "model/editor.h"
#include "model/levelwarnings.h"
#include "screenplacement.h"
#include "uistyle.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace krv {

namespace {

// A level's picture is the board at half size, beside it the texts.
constexpr int PictureWidth = BoardWidth / 2;
constexpr int PictureHeight = BoardHeight / 2;
constexpr int Margin = 4;
constexpr int RowWidth = 300;
constexpr int WarningIconSize = 12;

/** Paints a row of the overview: the picture, the number, the counts and the warnings. */
class LevelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(RowWidth, PictureHeight + 2 * Margin);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The background alone: selected or not, hovered or not.
        opt.text.clear();
        opt.icon = QIcon();
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

        painter->save();
        const QRect row = option.rect;
        const auto* model = static_cast<const LevelListModel*>(index.model());
        painter->drawPixmap(row.left() + Margin, row.top() + Margin, model->picture(index.row()));

        const bool selected = option.state & QStyle::State_Selected;
        const QColor text =
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const int left = row.left() + Margin + PictureWidth + 2 * Margin;
        const int width = row.right() - Margin - left;
        QFont bold = option.font;
        bold.setBold(true);
        const QFontMetrics metrics(option.font);
        const int line = metrics.height();
        int top = row.top() + Margin;

        painter->setFont(bold);
        painter->setPen(text);
        const QString number = index.data(Qt::DisplayRole).toString();
        painter->drawText(QRect(left, top, width, line), Qt::AlignLeft | Qt::AlignVCenter, number);
        const QStringList warnings = index.data(LevelListModel::WarningsRole).toStringList();
        if (!warnings.isEmpty()) {
            const int after = left + QFontMetrics(bold).horizontalAdvance(number) + Margin;
            const QIcon warning =
                style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget);
            warning.paint(painter, QRect(after, top + (line - WarningIconSize) / 2, WarningIconSize,
                                         WarningIconSize));
        }
        top += line + 2;

        painter->setFont(option.font);
        const QString counts[] = {
            QStringLiteral("To clear: %1").arg(index.data(LevelListModel::BreakablesRole).toInt()),
            QStringLiteral("Last bricks: %1").arg(index.data(LevelListModel::LastsRole).toInt()),
        };
        for (const QString& count : counts) {
            painter->drawText(QRect(left, top, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                              count);
            top += line;
        }
        painter->setPen(selected ? text : QColor(160, 0, 0));
        for (const QString& warning : warnings) {
            if (top + line > row.bottom())
                break;
            painter->drawText(QRect(left, top, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(warning, Qt::ElideRight, width));
            top += line;
        }
        painter->restore();
    }
};

} // namespace

LevelListModel::LevelListModel(Editor& editor, Runner run, QObject* parent)
    : QAbstractListModel(parent)
    , mEditor(editor)
    , mRun(std::move(run))
    , mPictures(editor.levelCount()) {
    connect(&editor, &Editor::levelChanged, this, &LevelListModel::levelChanged);
    connect(&editor, &Editor::levelsChanged, this, &LevelListModel::levelsChanged);
}

int LevelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : mEditor.levelCount();
}

QVariant LevelListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TLevelRec& level = mEditor.levels().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("Level %1").arg(index.row() + 1);
    case Qt::DecorationRole:
        return picture(index.row());
    case Qt::ToolTipRole:
        return LevelWarnings(level).join(QLatin1Char('\n'));
    case NumberRole:
        return index.row() + 1;
    case BreakablesRole:
        return CountBreakables(level.Cells);
    case LastsRole:
        return CountLasts(level.Cells);
    case WarningsRole:
        return LevelWarnings(level);
    default:
        return {};
    }
}

Qt::ItemFlags LevelListModel::flags(const QModelIndex& index) const {
    // Rows are dropped between rows, never onto one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions LevelListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

bool LevelListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                              const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
        sourceRow >= rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // `destinationChild` counts the rows before the move; the level lands one higher when it
    // comes from above.
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    if (to == sourceRow)
        return false;
    // The editor moves the current level: the dragged one becomes current first. The rows that
    // change are announced by the editor, level by level.
    return mRun([&] {
        mEditor.goToLevel(sourceRow);
        mEditor.moveLevel(to);
    });
}

QPixmap LevelListModel::picture(int row) const {
    if (row < 0 || row >= mPictures.size())
        return {};
    QPixmap& kept = mPictures[row];
    if (kept.isNull())
        kept = drawLevel(mEditor.levels().at(row));
    return kept;
}

int LevelListModel::keptPictures() const {
    return int(std::count_if(mPictures.cbegin(), mPictures.cend(),
                             [](const QPixmap& picture) { return !picture.isNull(); }));
}

QPixmap LevelListModel::drawLevel(const TLevelRec& level) {
    QPixmap board(BoardWidth, BoardHeight);
    board.fill(FormColor());
    QPainter painter(&board);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(board.rect().adjusted(0, 0, -1, -1));
    // As on the board: each cell shows the middle band of its brick picture, cells later in a row
    // or lower down over their neighbours.
    const QRect band(0, (CellWidth - CellHeight) / 2, CellWidth, CellHeight);
    for (int cell = 0; cell < BoardCells; ++cell) {
        const QPoint at(CellPitchX * (cell % BoardColumns), CellPitchY * (cell / BoardColumns));
        painter.drawPixmap(at, BrickPicture(CellToImage(level.Cells[cell])), band);
    }
    if (BallInPlayingArea(level.BallX, level.BallY)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 128, 0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(
            QRectF(*BallColumnToBoard(level.BallX), *BallRowToBoard(level.BallY), 10, 10)
                .adjusted(1, 1, -1, -1));
    }
    painter.end();
    return board.scaled(PictureWidth, PictureHeight, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

void LevelListModel::levelChanged(int index) {
    if (index < 0 || index >= mPictures.size())
        return;
    mPictures[index] = QPixmap();
    Q_EMIT dataChanged(this->index(index), this->index(index));
}

void LevelListModel::levelsChanged() {
    beginResetModel();
    mPictures = QList<QPixmap>(mEditor.levelCount());
    endResetModel();
}

LevelOverview::LevelOverview(Editor& editor, Runner run, QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , mEditor(editor)
    , mRun(run) {
    setObjectName(QStringLiteral("frmOverview"));
    setWindowTitle(QStringLiteral("Level Overview"));
    setFont(WindowFont());

    mModel = new LevelListModel(editor, std::move(run), this);
    mView = new QListView(this);
    mView->setObjectName(QStringLiteral("lstLevels"));
    mView->setModel(mModel);
    mView->setItemDelegate(new LevelDelegate(mView));
    // Every row has the same height, so the view need not ask each of 255 rows for its size.
    mView->setUniformItemSizes(true);
    mView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mView->setSelectionMode(QAbstractItemView::SingleSelection);
    mView->setDragDropMode(QAbstractItemView::InternalMove);
    mView->setDefaultDropAction(Qt::MoveAction);
    mView->setDropIndicatorShown(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView);
    resize(RowWidth + 2 * mView->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
           5 * (PictureHeight + 2 * Margin) + 2 * mView->frameWidth());

    connect(mView, &QListView::clicked, this, &LevelOverview::showLevel);
    // Enter on the row reached with the arrow keys.
    connect(mView, &QListView::activated, this, &LevelOverview::showLevel);
    connect(&editor, &Editor::levelCounterChanged, this, &LevelOverview::selectCurrent);
    connect(&editor, &Editor::boardRefreshed, this, &LevelOverview::selectCurrent);
    connect(mModel, &QAbstractItemModel::modelReset, this, &LevelOverview::selectCurrent);
    selectCurrent();
}

void LevelOverview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PlaceOnScreen(this, parentWidget());
}

void LevelOverview::showLevel(const QModelIndex& index) {
    if (index.isValid() && index.row() != mEditor.curLevel())
        mRun([&] { mEditor.goToLevel(index.row()); });
    // A level that could not be left stays highlighted.
    selectCurrent();
}

void LevelOverview::selectCurrent() {
    const QModelIndex current = mModel->index(mEditor.curLevel());
    mView->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    mView->scrollTo(current);
}

} // namespace krv
