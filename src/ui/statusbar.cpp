// SPDX-License-Identifier: GPL-2.0-or-later
#include "statusbar.h"

#include "captionfit.h"

#include <QLabel>

namespace krv {

namespace {
// Pixels left clear between neighbouring panels; topGap is the strip kept free above them.
constexpr int panelGap = 2;
constexpr int topGap = 2;
} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent)
    , mWarning(new QLabel(this)) {
    for (int i = 0; i < panelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        // The slot is the Panel enumerator's value, which label() casts back to an index, so
        // panelCount and the enumerators' order must stay in step.
        mPanels[i] = panel;
    }
    label(Panel::State)->setAlignment(Qt::AlignCenter);
    label(Panel::Message)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mWarning->setObjectName(QStringLiteral("warning"));
    mWarning->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    mWarning->setIndent(2);
    QFont bold = mWarning->font();
    bold.setBold(true);
    mWarning->setFont(bold);
    mWarning->hide();
}

QLabel* StatusBar::label(Panel panel) const {
    return mPanels[static_cast<int>(panel)];
}

QString StatusBar::panelText(Panel panel) const {
    return label(panel)->text();
}

void StatusBar::setPanelText(Panel panel, const QString& text) {
    label(panel)->setText(text);
    if (panel == Panel::State)
        fitCaption(label(Panel::State));
}

// A new text changes the warning's width without resizing the bar, so the panels are placed again
// here, after the visibility that placePanels() reads is set.
void StatusBar::setWarning(const QString& text, const QString& detail) {
    mWarning->setText(text);
    mWarning->setToolTip(detail);
    mWarning->setAccessibleDescription(detail);
    mWarning->setVisible(!text.isEmpty());
    placePanels();
}

QString StatusBar::warningText() const {
    // isVisible() is also false while the bar's window is not shown, so a warning already set
    // reads as empty until then.
    return mWarning->isVisible() ? mWarning->text() : QString();
}

void StatusBar::resizeEvent(QResizeEvent*) {
    placePanels();
}

void StatusBar::placePanels() {
    const int h = height() - topGap;
    label(Panel::State)->setGeometry(0, topGap, statePanelWidth, h);
    // The state panel keeps its width; a state word wider than it is set smaller.
    fitCaption(label(Panel::State));
    const int left = statePanelWidth + panelGap;
    int right = width();
    // isHidden() asks only whether the warning itself was hidden, so its room is kept even before
    // the window shows. In a bar 400 wide, a warning of 100 starts at 300 and the message runs
    // from 62 for 236 pixels; without one, for 338.
    if (!mWarning->isHidden()) {
        const int warningWidth = mWarning->sizeHint().width();
        mWarning->setGeometry(right - warningWidth, topGap, warningWidth, h);
        right -= warningWidth + panelGap;
    }
    label(Panel::Message)->setGeometry(left, topGap, right - left, h);
}

} // namespace krv
