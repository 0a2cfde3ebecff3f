// SPDX-License-Identifier: GPL-2.0-or-later
#include "statusbar.h"

#include <QLabel>

namespace krv {

namespace {
constexpr int PanelGap = 2;
constexpr int TopGap = 2;
} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent) {
    for (int i = 0; i < PanelCount; ++i) {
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
    const int h = height() - TopGap;
    mPanels[0]->setGeometry(0, TopGap, Panel0Width, h);
    const int left = Panel0Width + PanelGap;
    mPanels[1]->setGeometry(left, TopGap, width() - left, h);
}

} // namespace krv
