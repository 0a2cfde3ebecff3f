// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/cellkind.h"

#include <QWidget>

class QButtonGroup;

namespace krv {

/**
 * The palette: one button for each cell kind, in palette order, exactly one of them pressed: the
 * chosen kind, which the board paints with. It starts as CellKind::None. For the keyboard the
 * palette is one stop of the Tab chain: Left and Right move a focus mark between the kinds and
 * Space picks the marked kind, as a click on its button does. Each button is named by its kind for
 * screen readers.
 */
class BrickPalette : public QWidget {
    Q_OBJECT

public:
    explicit BrickPalette(QWidget* parent = nullptr);

    static constexpr int buttonWidth = 39;
    static constexpr int buttonHeight = 38;

    /** The chosen kind: the kind whose button is pressed. */
    CellKind chosenKind() const;
    /** Makes `kind` the chosen kind, pressing its button; announces nothing. */
    void setChosenKind(CellKind kind);
    /** The kind the focus mark is on. */
    CellKind markedKind() const { return imageToCell(mMarked); }

Q_SIGNALS:
    /** The user picked `kind`, by a click or with Space; also when it was chosen already. */
    void picked(CellKind kind);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void mark(int image);

    QButtonGroup* mButtons;
    QWidget* mFocusMark;
    int mMarked = 0;
};

} // namespace krv
