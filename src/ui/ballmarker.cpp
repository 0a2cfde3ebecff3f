// SPDX-License-Identifier: GPL-2.0-or-later
#include "ballmarker.h"

#include <QMouseEvent>
#include <QPainter>

namespace krv {

BallMarker::BallMarker(QWidget* parent)
    : QWidget(parent) {
    resize(Size, Size);
}

void BallMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on the path, so the ring fills the square to its edges.
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// ballMouseDown: a press on the marker is taken and ends here.
void BallMarker::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void BallMarker::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace krv
