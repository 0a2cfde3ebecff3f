// SPDX-License-Identifier: GPL-2.0-or-later
#include "settingspanel.h"

#include "clampingspinbox.h"
#include "commands/activity.h"
#include "model/levelset.h"
#include "model/levelsetdocument.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

namespace krv {

namespace {

QLabel* addLabel(QWidget* client, const QString& name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, client);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

ClampingSpinBox* addSpinField(QWidget* client, const QString& name, int minimum, int maximum) {
    auto* spin = new ClampingSpinBox(client);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    return spin;
}

/**
 * Takes a name only as a level file can hold it: what could not stand there is not typed, and
 * problem() says why the last text was refused.
 */
class LevelSetNameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*pos*/) const override {
        mProblem = levelSetNameProblem(input);
        return mProblem.isEmpty() ? Acceptable : Invalid;
    }

    const QString& problem() const { return mProblem; }

private:
    mutable QString mProblem;
};

QCheckBox* addCheckBox(QWidget* client, const QString& name, const QString& text) {
    auto* box = new QCheckBox(text, client);
    box->setObjectName(name);
    return box;
}

} // namespace

SettingsPanel::SettingsPanel(LevelSetDocument& document, Runner run, QWidget* client)
    : QObject(client)
    , mDocument(document)
    , mRun(std::move(run))
    , mName(new QLineEdit(client))
    , mNewLife(addSpinField(client, QStringLiteral("spnNewLife"), LevelSet::minNewLife,
                            LevelSet::maxNewLife))
    , mBonus(
          addSpinField(client, QStringLiteral("spnBonus"), LevelSet::minBonus, LevelSet::maxBonus))
    , mFlipBreak(
          addCheckBox(client, QStringLiteral("chkFlipBreak"), tr("Arrow Change is Breakable")))
    , mLoopLevels(addCheckBox(client, QStringLiteral("chkLoopLevels"), tr("Loop Levels"))) {
    mName->setObjectName(QStringLiteral("edtLevelName"));
    // The text fields are reached by the mouse only; Tab passes them by.
    mName->setFocusPolicy(Qt::ClickFocus);
    // Only names that a level file can hold are typed: Latin-1 without the double quote, which
    // would end the name in the file, and without the line breaks and Ctrl+Z, which would end its
    // line or the file.
    mName->setMaxLength(LevelSet::maxNameLength);
    auto* validator = new LevelSetNameValidator(mName);
    mName->setValidator(validator);
    // A key that types nothing says why, rather than seeming broken.
    connect(mName, &QLineEdit::inputRejected, this, [this, validator] {
        const QString why = mName->text().size() >= LevelSet::maxNameLength
                                ? tr("The level set name is full: at most %1 "
                                     "characters fit")
                                      .arg(LevelSet::maxNameLength)
                                : validator->problem();
        if (!why.isEmpty() && mActivity)
            mActivity->announce(why);
    });
    addLabel(client, QStringLiteral("Label1"), tr("Level File Name"), mName);
    addLabel(client, QStringLiteral("Label5"), tr("Points to new Life"), mNewLife);
    addLabel(client, QStringLiteral("Label4"), tr("x 100"), nullptr);
    addLabel(client, QStringLiteral("Label7"), tr("Bonus Points"), mBonus);
    addLabel(client, QStringLiteral("Label6"), tr("x 30"), nullptr);

    connect(mFlipBreak, &QCheckBox::toggled, this,
            [this](bool on) { mRun([&] { mDocument.setFlipBreak(on); }); });
    connect(mLoopLevels, &QCheckBox::toggled, this,
            [this](bool on) { mRun([&] { mDocument.setLoopLevels(on); }); });
    connect(mNewLife, &QSpinBox::valueChanged, this,
            [this](int value) { mRun([&] { mDocument.setNewLife(value); }); });
    connect(mBonus, &QSpinBox::valueChanged, this,
            [this](int value) { mRun([&] { mDocument.setBonus(value); }); });
    // textEdited comes from the user only; what the editor writes into the field comes back
    // through its own signal.
    connect(mName, &QLineEdit::textEdited, this, &SettingsPanel::nameEdited);
    // A typing burst, or a run of spin steps, is one step of the history until the field is left.
    connect(mName, &QLineEdit::editingFinished, &mDocument, &LevelSetDocument::closeStep);
    for (ClampingSpinBox* spin : {mNewLife, mBonus}) {
        connect(spin, &QSpinBox::editingFinished, &mDocument, &LevelSetDocument::closeStep);
        // Typing is a change like any other, though the value is taken only when it ends.
        connect(spin, &ClampingSpinBox::typed, this, [this] {
            if (!mDocument.isModified())
                mRun([this] { mDocument.setModified(true); });
        });
    }

    connect(&mDocument, &LevelSetDocument::nameChanged, this, [this](const QString& name) {
        if (mName->text() != name)
            mName->setText(name);
    });
    connect(&mDocument, &LevelSetDocument::newLifeChanged, this, &SettingsPanel::showEditorState);
    connect(&mDocument, &LevelSetDocument::bonusChanged, this, &SettingsPanel::showEditorState);
    connect(&mDocument, &LevelSetDocument::loopLevelsChanged, this,
            &SettingsPanel::showEditorState);
    connect(&mDocument, &LevelSetDocument::flipBreakChanged, this, &SettingsPanel::showEditorState);
}

QList<QWidget*> SettingsPanel::tabChain() const {
    // Down the screen: the two switches, then Points above Bonus.
    return {mFlipBreak, mLoopLevels, mNewLife, mBonus};
}

void SettingsPanel::showEditorState() {
    const QSignalBlocker b1(mNewLife), b2(mBonus), b3(mLoopLevels), b4(mFlipBreak);
    mNewLife->showValue(mDocument.newLife());
    mBonus->showValue(mDocument.bonus());
    mLoopLevels->setChecked(mDocument.loopLevels());
    mFlipBreak->setChecked(mDocument.flipBreak());
    if (mName->text() != mDocument.name())
        mName->setText(mDocument.name());
}

void SettingsPanel::takeTypedText() {
    // The window's focus, which a question box over the window leaves where it was.
    const QWidget* focus = mName->window()->focusWidget();
    for (ClampingSpinBox* spin : {mNewLife, mBonus}) {
        if (focus == spin) {
            spin->takeTypedText();
            mDocument.closeStep();
        }
    }
    if (focus == mName)
        mDocument.closeStep();
}

void SettingsPanel::nameEdited(const QString& text) {
    // The field refuses what a name cannot hold; should a name still be refused, the field goes
    // back to the name the editor keeps.
    if (!mRun([&] { mDocument.setName(text); }))
        mName->setText(mDocument.name());
}

} // namespace krv
