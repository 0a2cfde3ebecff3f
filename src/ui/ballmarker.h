// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

namespace krv {

/**
 * The ball marker: a green ring over the board where the ball starts. It takes the presses inside
 * its square and does nothing with them, so the cells beneath are not painted by accident.
 */
class BallMarker : public QWidget {
    Q_OBJECT

public:
    explicit BallMarker(QWidget* parent = nullptr);

    static constexpr int Size = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace krv
