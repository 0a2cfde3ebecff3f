// SPDX-License-Identifier: GPL-2.0-or-later
#include "statusbar.h"

#include "captionfit.h"

#include <QLabel>

namespace krv {

namespace {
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
        mPanels[i] = panel;
    }
    mPanels[0]->setAlignment(Qt::AlignCenter);
    mPanels[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mWarning->setObjectName(QStringLiteral("warning"));
    mWarning->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    mWarning->setIndent(2);
    QFont bold = mWarning->font();
    bold.setBold(true);
    mWarning->setFont(bold);
    mWarning->hide();
}

QString StatusBar::panelText(int panel) const {
    return mPanels[panel]->text();
}

void StatusBar::setPanelText(int panel, const QString& text) {
    mPanels[panel]->setText(text);
    if (panel == 0)
        fitCaption(mPanels[0]);
}

void StatusBar::setWarning(const QString& text, const QString& detail) {
    mWarning->setText(text);
    mWarning->setToolTip(detail);
    mWarning->setAccessibleDescription(detail);
    mWarning->setVisible(!text.isEmpty());
    placePanels();
}

QString StatusBar::warningText() const {
    return mWarning->isVisible() ? mWarning->text() : QString();
}

void StatusBar::resizeEvent(QResizeEvent*) {
    placePanels();
}

void StatusBar::placePanels() {
    const int h = height() - topGap;
    mPanels[0]->setGeometry(0, topGap, panel0Width, h);
    // Panel 0 keeps its width; a state word wider than it is set smaller.
    fitCaption(mPanels[0]);
    const int left = panel0Width + panelGap;
    int right = width();
    if (!mWarning->isHidden()) {
        const int warningWidth = mWarning->sizeHint().width();
        mWarning->setGeometry(right - warningWidth, topGap, warningWidth, h);
        right -= warningWidth + panelGap;
    }
    mPanels[1]->setGeometry(left, topGap, right - left, h);
}

} // namespace krv
