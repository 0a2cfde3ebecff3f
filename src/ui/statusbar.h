// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace krv {

/**
 * The two-panel status line: panel 0, 60 pixels wide with its text centred, and panel 1 taking the
 * rest.
 */
class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    static constexpr int panelCount = 2;
    static constexpr int panel0Width = 60;

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* mPanels[panelCount];
};

} // namespace krv
