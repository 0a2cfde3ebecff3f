// SPDX-License-Identifier: GPL-2.0-or-later
#include "shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace krv {

// Draws an outlined box over the whole widget and turns a mouse press into a signal for its owner.
Shape::Shape(QWidget* parent)
    : QWidget(parent) {}

void Shape::setBrush(const QBrush& brush) {
    mBrush = brush;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(mBrush);
    // With this thin pen drawRect covers one pixel more than the width and height given; unshrunk,
    // the right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Shape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mousePressed(event->position().toPoint(), event->button());
}

} // namespace krv
