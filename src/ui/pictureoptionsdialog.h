// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "commands/prompts.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QRadioButton;

namespace krv {

/**
 * The question of Export Pictures: the current level or all levels; for all levels, a file for
 * each or one sheet; the scale, 1x, 2x or 4x. OK (Enter) takes the choices, Cancel (Esc) drops
 * them. Every choice has a mnemonic, and the arrows move within each pair. A sheet too large for
 * one picture cannot be taken: OK is disabled and a line under the choices says why.
 */
class PictureOptionsDialog : public QDialog {
    Q_OBJECT

public:
    /** Offers `offered` for a set of `levelCount` levels. */
    PictureOptionsDialog(const PictureOptions& offered, int levelCount, QWidget* parent = nullptr);

    /** The choices as the controls show them. */
    PictureOptions options() const;

private:
    /** Separate files or a sheet only mean something for all levels. */
    void showFileChoice();
    /** Disables OK, and says why, while the choices make a sheet too large for one picture. */
    void checkSheetSize();

    int mLevelCount;
    QRadioButton* mCurrentLevel;
    QRadioButton* mAllLevels;
    QRadioButton* mSeparateFiles;
    QRadioButton* mOneSheet;
    QComboBox* mScale;
    QLabel* mRefusal;
    QDialogButtonBox* mButtons;
};

} // namespace krv
