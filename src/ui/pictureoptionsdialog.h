// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/prompts.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QRadioButton;

namespace krv {

/**
 * The question of Export Pictures: the current level or all levels; for all levels, a file for
 * each or one sheet; the scale, 1x, 2x or 4x. OK (Enter) takes the choices, Cancel (Esc) drops
 * them. Every choice has a mnemonic, and the arrows move within each pair.
 */
class PictureOptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit PictureOptionsDialog(const PictureOptions& offered, QWidget* parent = nullptr);

    /** The choices as the controls show them. */
    PictureOptions options() const;

private:
    /** Separate files or a sheet only mean something for all levels. */
    void showFileChoice();

    QRadioButton* mCurrentLevel;
    QRadioButton* mAllLevels;
    QRadioButton* mSeparateFiles;
    QRadioButton* mOneSheet;
    QComboBox* mScale;
    QDialogButtonBox* mButtons;
};

} // namespace krv
