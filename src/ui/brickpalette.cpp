// SPDX-License-Identifier: GPL-2.0-or-later
#include "brickpalette.h"

#include "decorativewidgets.h"
#include "render/boardcolors.h"
#include "render/brickimages.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace krv {

namespace {

/** The focus mark: a dotted frame over the marked button, letting every click through. */
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* parent)
        : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        // The pen is 2 wide and centred on its line, so the frame is drawn 1 inside the edge. On a
        // button of 39 by 38 the side lines lie at 1 and 38 and cover 0 to 2 and 37 to 39; without
        // the inset their outer part would be cut off.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

/**
 * `brick` on the board's own ground: a brick looks in the palette as it looks on the board, in
 * every colour scheme, while the button around it still shows whether it is pressed.
 */
QPixmap onBoardGround(const QPixmap& brick) {
    QPixmap ground(brick.size());
    // The size of a pixmap counts device pixels, so the ground needs the brick's ratio before the
    // painter opens. Otherwise a brick of ratio 2 would fill only a quarter of it.
    ground.setDevicePixelRatio(brick.devicePixelRatio());
    ground.fill(formColor());
    QPainter painter(&ground);
    painter.drawPixmap(0, 0, brick);
    return ground;
}

} // namespace

BrickPalette::BrickPalette(QWidget* parent)
    : QWidget(parent)
    , mButtons(new QButtonGroup(this))
    , mFocusMark(new FocusMark(this)) {
    // The place in this table is the image number, which is also the button's id in the group;
    // imageToCell and cellToImage translate between it and the kind.
    static const char* const names[cellKindCount] = {
        "btnNone", "btnBlocker", "btnCross", "btnFlip", "btnKey",   "btnLock",  "btnChHole",
        "btnHole", "btnChSpot",  "btnSpot",  "btnLast", "btnBlank", "btnSlash", "btnChSlash",
    };
    setObjectName(QStringLiteral("ToolBar1"));
    // Before anything asks for its accessible interface, which is made once.
    hideDecorativeChildren(this);
    markDecorative(mFocusMark);
    setAccessibleName(tr("Palette"));
    setFocusPolicy(Qt::TabFocus);
    mButtons->setExclusive(true);
    for (int image = 0; image < cellKindCount; ++image) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(names[image]));
        button->setAccessibleName(cellKindDisplayName(imageToCell(image)));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(QIcon(onBoardGround(brickPixmap(image))));
        button->setIconSize(QSize(brickImageSize, brickImageSize));
        mButtons->addButton(button, image);
    }
    setChosenKind(CellKind::None);
    connect(mButtons, &QButtonGroup::idClicked, this, [this](int image) {
        mark(image);
        Q_EMIT picked(imageToCell(image));
    });
}

void BrickPalette::resizeEvent(QResizeEvent* event) {
    const int top = (height() - buttonHeight) / 2;
    for (int image = 0; image < cellKindCount; ++image)
        mButtons->button(image)->setGeometry(image * buttonWidth, top, buttonWidth, buttonHeight);
    // The mark copies the geometry of its button, so it can follow only after the buttons are laid
    // out.
    mark(mMarked);
    QWidget::resizeEvent(event);
}

CellKind BrickPalette::chosenKind() const {
    return imageToCell(mButtons->checkedId());
}

void BrickPalette::setChosenKind(CellKind kind) {
    // Setting the check is no click, so idClicked stays quiet and picked is not emitted. The
    // exclusive group releases the button pressed before.
    mButtons->button(cellToImage(kind))->setChecked(true);
}

void BrickPalette::mark(int image) {
    mMarked = image;
    QAbstractButton* button = mButtons->button(image);
    mFocusMark->setGeometry(button->geometry());
    mFocusMark->raise();
    setAccessibleDescription(button->accessibleName());
    if (hasFocus()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void BrickPalette::focusInEvent(QFocusEvent* event) {
    // The mark starts on the chosen kind.
    mark(mButtons->checkedId() >= 0 ? mButtons->checkedId() : 0);
    mFocusMark->show();
    QWidget::focusInEvent(event);
}

void BrickPalette::focusOutEvent(QFocusEvent* event) {
    mFocusMark->hide();
    QWidget::focusOutEvent(event);
}

void BrickPalette::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        // Adding the count first keeps the remainder from going negative: with 14 kinds, Left on 0
        // gives 13 % 14 = 13, whereas -1 % 14 would stay -1.
        mark((mMarked + cellKindCount - 1) % cellKindCount);
        break;
    case Qt::Key_Right:
        mark((mMarked + 1) % cellKindCount);
        break;
    case Qt::Key_Space:
        // Unlike setChecked, click raises idClicked, so Space runs the same handler as the mouse.
        mButtons->button(mMarked)->click();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace krv
