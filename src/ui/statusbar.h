// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace krv {

/**
 * The two-panel status line: the state panel, 60 pixels wide with its text centred, and the
 * message panel taking the rest. A warning that holds for a while (the work cannot be copied for
 * recovery) stands at the right end of the message panel for as long as it holds, so that the
 * messages still show beside it. The window writes it; it only shows.
 */
class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    /** The panels, left to right: the document's state ("Modified"), then the last message. */
    enum class Panel { State, Message };
    static constexpr int panelCount = 2;
    static constexpr int statePanelWidth = 60;

    QString panelText(Panel panel) const;
    void setPanelText(Panel panel, const QString& text);

    /** Shows `text` as the lasting warning, `detail` as its tooltip; an empty text hides it. */
    void setWarning(const QString& text, const QString& detail);
    QString warningText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label(Panel panel) const;
    void placePanels();

    QLabel* mPanels[panelCount];
    QLabel* mWarning;
};

} // namespace krv
