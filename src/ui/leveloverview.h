// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "errorbox.h"

#include <QAbstractListModel>
#include <QPixmap>
#include <QWidget>

class QListView;

namespace krv {

class LevelSetDocument;
struct Level;

/**
 * The levels of the editor's set as a list: each row a level, with its board picture, number,
 * counts and warnings. It follows the editor as it changes, and a row moved by a drag moves the
 * level, as one step.
 *
 * Pictures are drawn when a row is first shown and kept until its level changes, so scrolling
 * draws no board twice and an edit draws only its own level again.
 */
class LevelListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        /** The level's number, counted from 1. */
        NumberRole = Qt::UserRole + 1,
        /** How many bricks there are to clear. */
        BreakablesRole,
        /** How many last bricks there are. */
        LastsRole,
        /** What `krv-levels check` would warn about, as a list of texts. */
        WarningsRole,
    };

    LevelListModel(LevelSetDocument& document, Runner run, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    /** Moves one level to stand before row `destinationChild`: the drop of a dragged row. */
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    /** The picture of level `row`, drawn on first use. */
    QPixmap picture(int row) const;
    /** How many level pictures are drawn and kept. */
    int keptPictures() const;

    /** A level's board as the main window shows it, with the ball marker, at half size. */
    static QPixmap drawLevel(const Level& level);

private:
    void levelChanged(int index);
    void levelsChanged();

    LevelSetDocument& mDocument;
    Runner mRun;
    mutable QList<QPixmap> mPictures;
};

/**
 * The level overview: a tool window beside the main window listing every level (LevelListModel).
 * The current level is highlighted; clicking a level (or Enter on it) shows it in the main window,
 * and dragging a level to another place moves it there.
 */
class LevelOverview : public QWidget {
    Q_OBJECT

public:
    /** Lists the levels of `document`; `run` carries out what the user does, as the window does. */
    LevelOverview(LevelSetDocument& document, Runner run, QWidget* parent = nullptr);

    QListView* view() const { return mView; }
    LevelListModel* model() const { return mModel; }

protected:
    /** Opens fully on the screen of the main window, however near its edge that stands. */
    void showEvent(QShowEvent* event) override;

private:
    void showLevel(const QModelIndex& index);
    void selectCurrent();

    LevelSetDocument& mDocument;
    Runner mRun;
    LevelListModel* mModel = nullptr;
    QListView* mView = nullptr;
};

} // namespace krv
