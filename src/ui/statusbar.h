// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace krv {

/**
 * The two-panel status line: panel 0, 60 pixels wide with its text centred, and panel 1 taking the
 * rest. A warning that holds for a while (the work cannot be copied for recovery) stands at the
 * right end of panel 1 for as long as it holds, so that the messages still show beside it.
 */
class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    static constexpr int panelCount = 2;
    static constexpr int panel0Width = 60;

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    /** Shows `text` as the lasting warning, `detail` as its tooltip; an empty text hides it. */
    void setWarning(const QString& text, const QString& detail);
    QString warningText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePanels();

    QLabel* mPanels[panelCount];
    QLabel* mWarning;
};

} // namespace krv
