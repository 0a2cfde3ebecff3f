// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QBrush>
#include <QWidget>

namespace krv {

/** A rectangle with a thin black outline and an optional fill; reports the presses it takes. */
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget* parent = nullptr);

    /** The fill; Qt::NoBrush (the default) lets what lies beneath show through. */
    void setBrush(const QBrush& brush);

Q_SIGNALS:
    /** A mouse button went down at `pos`, relative to the shape. */
    void mousePressed(QPoint pos, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QBrush mBrush = Qt::NoBrush;
};

} // namespace krv
