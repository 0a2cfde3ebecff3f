// SPDX-License-Identifier: GPL-2.0-or-later
#include "settingspanel.h"

#include "clampingspinbox.h"
#include "model/editor.h"
#include "model/levelset.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace krv {

namespace {

QLabel* addLabel(QWidget* client, const QString& name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, client);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QSpinBox* addSpinField(QWidget* client, const QString& name, int minimum, int maximum) {
    auto* spin = new ClampingSpinBox(client);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    return spin;
}

QCheckBox* addCheckBox(QWidget* client, const QString& name, const QString& text) {
    auto* box = new QCheckBox(text, client);
    box->setObjectName(name);
    return box;
}

} // namespace

SettingsPanel::SettingsPanel(Editor& editor, BoardView::Runner run, QWidget* client)
    : QObject(client)
    , mEditor(editor)
    , mRun(std::move(run))
    , mName(new QLineEdit(client))
    , mNewLife(addSpinField(client, QStringLiteral("spnNewLife"), LevelSet::MinNewLife,
                            LevelSet::MaxNewLife))
    , mBonus(
          addSpinField(client, QStringLiteral("spnBonus"), LevelSet::MinBonus, LevelSet::MaxBonus))
    , mFlipBreak(addCheckBox(client, QStringLiteral("chkFlipBreak"),
                             QStringLiteral("Arrow Change is Breakable")))
    , mLoopLevels(
          addCheckBox(client, QStringLiteral("chkLoopLevels"), QStringLiteral("Loop Levels"))) {
    mName->setObjectName(QStringLiteral("edtLevelName"));
    // The text fields are reached by the mouse only; Tab passes them by.
    mName->setFocusPolicy(Qt::ClickFocus);
    // Only names that a level file can hold are typed: Latin-1 without the double quote, which
    // would end the name in the file, and without the line breaks and Ctrl+Z, which would end its
    // line or the file.
    mName->setMaxLength(LevelSet::MaxNameLength);
    mName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\"\\r\\n\\x{1A}\\x{0100}-\\x{10FFFF}]*")), mName));
    addLabel(client, QStringLiteral("Label1"), QStringLiteral("Level File Name"), mName);
    addLabel(client, QStringLiteral("Label5"), QStringLiteral("Points to new Life"), mNewLife);
    addLabel(client, QStringLiteral("Label4"), QStringLiteral("x 100"), nullptr);
    addLabel(client, QStringLiteral("Label7"), QStringLiteral("Bonus Points"), mBonus);
    addLabel(client, QStringLiteral("Label6"), QStringLiteral("x 30"), nullptr);

    connect(mFlipBreak, &QCheckBox::toggled, this,
            [this](bool on) { mRun([&] { mEditor.setFlipBreak(on); }); });
    connect(mLoopLevels, &QCheckBox::toggled, this,
            [this](bool on) { mRun([&] { mEditor.setLoopLevels(on); }); });
    connect(mNewLife, &QSpinBox::valueChanged, this,
            [this](int value) { mRun([&] { mEditor.setNewLife(value); }); });
    connect(mBonus, &QSpinBox::valueChanged, this,
            [this](int value) { mRun([&] { mEditor.setBonus(value); }); });
    // textEdited comes from the user only; what the editor writes into the field comes back
    // through its own signal.
    connect(mName, &QLineEdit::textEdited, this, &SettingsPanel::nameEdited);
    // A typing burst, or a run of spin steps, is one step of the history until the field is left.
    connect(mName, &QLineEdit::editingFinished, &mEditor, &Editor::closeStep);
    for (QSpinBox* spin : {mNewLife, mBonus})
        connect(spin, &QSpinBox::editingFinished, &mEditor, &Editor::closeStep);

    connect(&mEditor, &Editor::nameChanged, this, [this](const QString& name) {
        if (mName->text() != name)
            mName->setText(name);
    });
    connect(&mEditor, &Editor::newLifeChanged, this, &SettingsPanel::showEditorState);
    connect(&mEditor, &Editor::bonusChanged, this, &SettingsPanel::showEditorState);
    connect(&mEditor, &Editor::loopLevelsChanged, this, &SettingsPanel::showEditorState);
    connect(&mEditor, &Editor::flipBreakChanged, this, &SettingsPanel::showEditorState);
}

QList<QWidget*> SettingsPanel::tabChain() const {
    // Down the screen: the two switches, then Points above Bonus.
    return {mFlipBreak, mLoopLevels, mNewLife, mBonus};
}

void SettingsPanel::showEditorState() {
    const QSignalBlocker b1(mNewLife), b2(mBonus), b3(mLoopLevels), b4(mFlipBreak);
    mNewLife->setValue(mEditor.newLife());
    mBonus->setValue(mEditor.bonus());
    mLoopLevels->setChecked(mEditor.loopLevels());
    mFlipBreak->setChecked(mEditor.flipBreak());
    if (mName->text() != mEditor.name())
        mName->setText(mEditor.name());
}

void SettingsPanel::nameEdited(const QString& text) {
    // The field refuses what a name cannot hold; should a name still be refused, the field goes
    // back to the name the editor keeps.
    if (!mRun([&] { mEditor.setName(text); }))
        mName->setText(mEditor.name());
}

} // namespace krv
