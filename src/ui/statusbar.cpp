// SPDX-License-Identifier: GPL-2.0-or-later
#include "statusbar.h"

#include <QLabel>

namespace krv {

namespace {
constexpr int panelGap = 2;
constexpr int topGap = 2;
} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent) {
    for (int i = 0; i < panelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        mPanels[i] = panel;
    }
    mPanels[0]->setAlignment(Qt::AlignCenter);
    mPanels[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString StatusBar::panelText(int panel) const {
    return mPanels[panel]->text();
}

void StatusBar::setPanelText(int panel, const QString& text) {
    mPanels[panel]->setText(text);
}

void StatusBar::resizeEvent(QResizeEvent*) {
    const int h = height() - topGap;
    mPanels[0]->setGeometry(0, topGap, panel0Width, h);
    const int left = panel0Width + panelGap;
    mPanels[1]->setGeometry(left, topGap, width() - left, h);
}

} // namespace krv
