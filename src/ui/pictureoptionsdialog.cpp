// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictureoptionsdialog.h"

#include "render/levelpictures.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace krv {

namespace {

/** A group box titled `title` holding `first` and `second`, one choice of the two. */
QGroupBox* choiceOfTwo(const QString& title, QRadioButton* first, QRadioButton* second,
                       QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    // The buttons come in as children of the dialog; adding them to this layout makes the box
    // their parent, which showFileChoice() depends on.
    layout->addWidget(first);
    layout->addWidget(second);
    // The group keeps exactly one of the two checked once a choice is made, and as a child of the
    // box it goes away with it.
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}

} // namespace

// Builds the controls, sets them to `offered`, and only then connects the signals, so the two
// update methods run once by hand on the finished state and not on each step towards it.
PictureOptionsDialog::PictureOptionsDialog(const PictureOptions& offered, int levelCount,
                                           QWidget* parent)
    : QDialog(parent)
    , mLevelCount(levelCount)
    , mCurrentLevel(new QRadioButton(tr("C&urrent level"), this))
    , mAllLevels(new QRadioButton(tr("&All levels"), this))
    , mSeparateFiles(new QRadioButton(tr("One &file per level"), this))
    , mOneSheet(new QRadioButton(tr("One &sheet with every level"), this))
    , mScale(new QComboBox(this))
    , mRefusal(new QLabel(this))
    , mButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("pictureOptions"));
    setWindowTitle(tr("Export Pictures"));
    mCurrentLevel->setObjectName(QStringLiteral("rbCurrentLevel"));
    mAllLevels->setObjectName(QStringLiteral("rbAllLevels"));
    mSeparateFiles->setObjectName(QStringLiteral("rbSeparateFiles"));
    mOneSheet->setObjectName(QStringLiteral("rbOneSheet"));
    mScale->setObjectName(QStringLiteral("cbScale"));
    mButtons->setObjectName(QStringLiteral("buttons"));
    mRefusal->setObjectName(QStringLiteral("lblSheetTooLarge"));
    mRefusal->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    QGroupBox* levels = choiceOfTwo(tr("Levels"), mCurrentLevel, mAllLevels, this);
    levels->setObjectName(QStringLiteral("grpLevels"));
    layout->addWidget(levels);
    QGroupBox* files = choiceOfTwo(tr("Files"), mSeparateFiles, mOneSheet, this);
    files->setObjectName(QStringLiteral("grpFiles"));
    layout->addWidget(files);

    // Each entry carries its scale as an int beside the translated text, so a scale of 2 reads
    // "2x" but options() takes the number from the data.
    for (const int scale : pictureScales)
        mScale->addItem(tr("%1x").arg(scale), scale);
    auto* scaleRow = new QFormLayout();
    auto* scaleLabel = new QLabel(tr("Sca&le:"), this);
    // A combo box has no mnemonic of its own: the label's Alt+L moves the focus to its buddy.
    scaleLabel->setBuddy(mScale);
    mScale->setAccessibleName(tr("Scale"));
    scaleRow->addRow(scaleLabel, mScale);
    layout->addLayout(scaleRow);
    layout->addWidget(mRefusal);
    layout->addWidget(mButtons);

    (offered.allLevels ? mAllLevels : mCurrentLevel)->setChecked(true);
    (offered.sheet ? mOneSheet : mSeparateFiles)->setChecked(true);
    // findData() gives -1 for a scale that is not in the list; the first entry is then chosen, so
    // that currentData() always holds a number.
    const int scaleIndex = mScale->findData(offered.scale);
    mScale->setCurrentIndex(scaleIndex < 0 ? 0 : scaleIndex);
    showFileChoice();
    checkSheetSize();

    // One button of each pair is enough to watch: checking the other unchecks this one, and
    // toggled comes for both changes.
    connect(mAllLevels, &QRadioButton::toggled, this, &PictureOptionsDialog::showFileChoice);
    connect(mAllLevels, &QRadioButton::toggled, this, &PictureOptionsDialog::checkSheetSize);
    connect(mOneSheet, &QRadioButton::toggled, this, &PictureOptionsDialog::checkSheetSize);
    connect(mScale, &QComboBox::currentIndexChanged, this, &PictureOptionsDialog::checkSheetSize);
    connect(mButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first choice takes the focus, so that the dialog is worked from the keyboard at once.
    (offered.allLevels ? mAllLevels : mCurrentLevel)->setFocus();
}

// `sheet` is reported as checked even when the current level is chosen and the file choice is
// disabled, so it counts only together with `allLevels`.
PictureOptions PictureOptionsDialog::options() const {
    PictureOptions options;
    options.allLevels = mAllLevels->isChecked();
    options.sheet = mOneSheet->isChecked();
    options.scale = mScale->currentData().toInt();
    return options;
}

void PictureOptionsDialog::showFileChoice() {
    // The parent is the group box, so both buttons are disabled with it; they keep their check
    // marks, and the earlier choice is back when all levels are chosen again.
    mSeparateFiles->parentWidget()->setEnabled(mAllLevels->isChecked());
}

void PictureOptionsDialog::checkSheetSize() {
    const PictureOptions chosen = options();
    QString refusal;
    // A sheet left checked under the current level is not measured, so it cannot block OK.
    if (chosen.allLevels && chosen.sheet) {
        const SheetGrid grid = sheetGrid(mLevelCount, chosen.scale);
        if (!grid.fits())
            refusal = grid.tooLargeMessage();
    }
    // An empty `refusal` means the choices can be taken: the same test clears and hides the line
    // and enables OK, so the two never disagree.
    mRefusal->setText(refusal);
    mRefusal->setVisible(!refusal.isEmpty());
    mButtons->button(QDialogButtonBox::Ok)->setEnabled(refusal.isEmpty());
}

} // namespace krv
