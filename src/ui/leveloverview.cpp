// SPDX-License-Identifier: GPL-2.0-or-later
#include "leveloverview.h"

#include "model/ballscale.h"
#include "model/levelsetdocument.h"
#include "model/levelwarnings.h"
#include "render/boardrenderer.h"
#include "screenplacement.h"
#include "uistyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace krv {

namespace {

// A level's picture is the board at half size, beside it the texts.
constexpr qreal pictureScale = 0.5;
// Both sizes are cut to whole pixels. drawLevel() makes its pixmaps this size and the delegate
// lays out its rows by it, so both have to go on using the same constants.
constexpr int pictureWidth = int(boardWidth * pictureScale);
constexpr int pictureHeight = int(boardHeight * pictureScale);
constexpr int margin = 4;
constexpr int rowWidth = 300;
constexpr int warningIconSize = 12;

/** Paints a row of the overview: the picture, the number, the counts and the warnings. */
class LevelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The same for every row, however many warnings it has; setUniformItemSizes() in LevelOverview
    // relies on that.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(rowWidth, pictureHeight + 2 * margin);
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

        // The view paints its rows with one painter, so the font and pen set below must not reach
        // the next row.
        painter->save();
        const QRect row = option.rect;
        // The cast holds only while the view shows a LevelListModel directly; with a proxy model
        // in between, index.model() would be of another class.
        const auto* model = static_cast<const LevelListModel*>(index.model());
        painter->drawPixmap(row.left() + margin, row.top() + margin, model->picture(index.row()));

        const bool selected = option.state & QStyle::State_Selected;
        const QColor text =
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const int left = row.left() + margin + pictureWidth + 2 * margin;
        const int width = row.right() - margin - left;
        QFont bold = option.font;
        bold.setBold(true);
        const QFontMetrics metrics(option.font);
        const int line = metrics.height();
        int top = row.top() + margin;

        painter->setFont(bold);
        painter->setPen(text);
        const QString number = index.data(Qt::DisplayRole).toString();
        painter->drawText(QRect(left, top, width, line), Qt::AlignLeft | Qt::AlignVCenter, number);
        const QStringList warnings = index.data(LevelListModel::WarningsRole).toStringList();
        if (!warnings.isEmpty()) {
            // Measured in the bold font because the number is drawn in it; the plain font's width
            // could put the icon over the last digit.
            const int after = left + QFontMetrics(bold).horizontalAdvance(number) + margin;
            const QIcon warning =
                style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget);
            warning.paint(painter, QRect(after, top + (line - warningIconSize) / 2, warningIconSize,
                                         warningIconSize));
        }
        top += line + 2;

        painter->setFont(option.font);
        // The delegate has no Q_OBJECT, so tr() would look these texts up under its base class;
        // the context is named outright instead.
        const QString counts[] = {
            QCoreApplication::translate("krv::LevelOverview", "To clear: %1")
                .arg(index.data(LevelListModel::BreakablesRole).toInt()),
            QCoreApplication::translate("krv::LevelOverview", "Last bricks: %1")
                .arg(index.data(LevelListModel::LastsRole).toInt()),
        };
        for (const QString& count : counts) {
            painter->drawText(QRect(left, top, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                              count);
            top += line;
        }
        painter->setPen(selected ? text : QColor(160, 0, 0));
        for (const QString& warning : warnings) {
            // Only whole lines are drawn. With lines of 16 pixels in a row whose bottom is 99, a
            // warning starting at 80 still fits and one at 96 does not. The tool tip lists them
            // all.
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

// Presents the document's levels as a flat list and keeps a picture for each. The slots start as
// null pixmaps and are filled by picture() when a row's picture is first asked for; levelChanged()
// empties one slot, levelsChanged() all of them. Counts and warnings are not kept but worked out
// from the level at each call. A dragged row goes to the document through `run`, and the
// document's signals bring the change back to the views.
LevelListModel::LevelListModel(LevelSetDocument& document, Runner run, QObject* parent)
    : QAbstractListModel(parent)
    , mDocument(document)
    , mRun(std::move(run))
    , mPictures(document.levelCount()) {
    connect(&document, &LevelSetDocument::levelChanged, this, &LevelListModel::levelChanged);
    connect(&document, &LevelSetDocument::levelsChanged, this, &LevelListModel::levelsChanged);
}

int LevelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : mDocument.levelCount();
}

QVariant LevelListModel::data(const QModelIndex& index, int role) const {
    // Turns away an index of another model or one past the last row before its row is used in
    // at().
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Level& level = mDocument.levels().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return tr("Level %1").arg(index.row() + 1);
    case Qt::DecorationRole:
        return picture(index.row());
    case Qt::ToolTipRole:
        return levelWarnings(level).join(QLatin1Char('\n'));
    case NumberRole:
        return index.row() + 1;
    case BreakablesRole:
        return countBreakables(level.cells);
    case LastsRole:
        return countLasts(level.cells);
    case WarningsRole:
        return levelWarnings(level);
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
    // One level moves at a time. `destinationChild` names a gap between rows, so rowCount() is
    // allowed: it is the gap after the last row.
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
        sourceRow >= rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // `destinationChild` counts the rows before the move; the level lands one higher when it
    // comes from above.
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    // Both gaps next to a level leave it in place: row 2 dropped at gap 2 or 3 gives 2. Dropped at
    // gap 5 it goes to row 4, at gap 0 to row 0.
    if (to == sourceRow)
        return false;
    // The editor moves the current level: the dragged one becomes current first. The rows that
    // change are announced by the editor, level by level.
    return mRun([&] {
        // If this throws, the runner ends the action before moveLevel() and returns false, so no
        // other level is moved in its place.
        mDocument.goToLevel(sourceRow);
        mDocument.moveLevel(to);
    });
}

QPixmap LevelListModel::picture(int row) const {
    if (row < 0 || row >= mPictures.size())
        return {};
    // A reference to the slot, so that what is drawn below is kept for the next call. A null
    // pixmap means not drawn yet, or out of date.
    QPixmap& kept = mPictures[row];
    if (kept.isNull())
        kept = drawLevel(mDocument.levels().at(row));
    return kept;
}

int LevelListModel::keptPictures() const {
    return int(std::count_if(mPictures.cbegin(), mPictures.cend(),
                             [](const QPixmap& picture) { return !picture.isNull(); }));
}

QPixmap LevelListModel::drawLevel(const Level& level) {
    QPixmap picture(pictureWidth, pictureHeight);
    // A new pixmap holds undefined pixels, so it is cleared before anything is painted on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // paintLevel() draws in full-size board coordinates; the painter halves them.
    painter.scale(pictureScale, pictureScale);
    paintLevel(painter, QPoint(0, 0), level);
    return picture;
}

void LevelListModel::levelChanged(int index) {
    if (index < 0 || index >= mPictures.size())
        return;
    // Emptied before the signal, since a view may ask for the picture as soon as it hears of the
    // change.
    mPictures[index] = QPixmap();
    Q_EMIT dataChanged(this->index(index), this->index(index));
}

void LevelListModel::levelsChanged() {
    // The slots are replaced within the reset, so that their number matches the level count before
    // the views ask for rows again. A reset also drops the view's selection, which LevelOverview
    // restores on modelReset.
    beginResetModel();
    mPictures = QList<QPixmap>(mDocument.levelCount());
    endResetModel();
}

// mRun copies `run` before the body moves it into the model: clicks handled here and drags handled
// there each need a runner.
LevelOverview::LevelOverview(LevelSetDocument& document, Runner run, QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , mDocument(document)
    , mRun(run) {
    setObjectName(QStringLiteral("frmOverview"));
    setWindowTitle(tr("Level Overview"));
    setFont(windowFont());

    mModel = new LevelListModel(document, std::move(run), this);
    mView = new QListView(this);
    mView->setObjectName(QStringLiteral("lstLevels"));
    mView->setModel(mModel);
    // setItemDelegate() takes no ownership; as the parent, the view deletes the delegate.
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
    resize(rowWidth + 2 * mView->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
           5 * (pictureHeight + 2 * margin) + 2 * mView->frameWidth());

    connect(mView, &QListView::clicked, this, &LevelOverview::showLevel);
    // Enter on the row reached with the arrow keys.
    connect(mView, &QListView::activated, this, &LevelOverview::showLevel);
    connect(&document, &LevelSetDocument::levelCounterChanged, this, &LevelOverview::selectCurrent);
    connect(&document, &LevelSetDocument::boardRefreshed, this, &LevelOverview::selectCurrent);
    connect(mModel, &QAbstractItemModel::modelReset, this, &LevelOverview::selectCurrent);
    selectCurrent();
}

void LevelOverview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeOnScreen(this, parentWidget());
}

void LevelOverview::showLevel(const QModelIndex& index) {
    // Where a single click also activates a row, this method runs twice; the second run finds the
    // level already current and just selects it again.
    if (index.isValid() && index.row() != mDocument.currentLevelIndex())
        mRun([&] { mDocument.goToLevel(index.row()); });
    // A level that could not be left stays highlighted.
    selectCurrent();
}

// Goes through the selection model, which sets off neither clicked nor activated, so a change that
// comes from the document does not lead back into showLevel().
void LevelOverview::selectCurrent() {
    const QModelIndex current = mModel->index(mDocument.currentLevelIndex());
    mView->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    mView->scrollTo(current);
}

} // namespace krv
