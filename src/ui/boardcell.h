#pragma once

#include <QPixmap>
#include <QWidget>

namespace krv {

/**
 * One cell of the board, 32 x 16 pixels, named "dia" with its row digit (0..9) and column digit
 * (1..8). It shows the middle band of a 32 x 32 brick picture, where the brick is drawn, over
 * whatever lies beneath, and reports a click of the left button.
 */
class BoardCell : public QWidget {
    Q_OBJECT

public:
    BoardCell(int row, int column, QWidget* parent = nullptr);

    static constexpr int Width = 32;
    static constexpr int Height = 16;

    /** Shows picture `image` (0..13, as the palette orders them). */
    void setImage(int image);
    /** The picture shown, or -1 before any. */
    int image() const { return mImage; }

Q_SIGNALS:
    void clicked(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int mRow;
    int mColumn;
    int mImage = -1;
    QPixmap mPicture;
    bool mPressed = false;
};

/** Brick picture `image` (0..13) from the program's resources, 32 x 32 with transparency. */
QPixmap BrickPicture(int image);

} // namespace krv
