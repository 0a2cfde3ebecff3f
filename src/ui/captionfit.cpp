// SPDX-License-Identifier: GPL-2.0-or-later
#include "captionfit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace krv {

namespace {

// Measures the captions of labels, check boxes and push buttons, and sets them smaller where their
// places are too narrow. fitIntoPlace() asks roomBeside() how far a control may reach, widens a
// check box if that helps, and leaves the rest to fitCaption(), which measures anew after each
// change of font. Nothing is kept between calls: roomBeside() reads the siblings' geometry as it
// stands, so they must have their places first.
QString caption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

QRect styleRect(const QAbstractButton* button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button);
}

} // namespace

int captionWidth(const QWidget* control) {
    return control->fontMetrics().horizontalAdvance(caption(control));
}

QSize captionRoom(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->contentsRect().size();
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return styleRect(check, QStyle::SE_CheckBoxContents).size();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return styleRect(button, QStyle::SE_PushButtonContents).size() - QSize(2, 0);
    return {};
}

void fitCaption(QWidget* control, int room) {
    // An empty QFont drops the control's own setting, so a caption once set smaller for a long
    // text grows back when a shorter one follows.
    control->setFont(QFont());
    const auto fits = [&] {
        const QSize available = captionRoom(control);
        return captionWidth(control) <= (room < 0 ? available.width() : room) &&
               control->fontMetrics().height() <= available.height();
    };
    while (!fits()) {
        QFont smaller = control->font();
        // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize() is -1.
        // From 10 the sizes tried are 9 and 8; at 8 the loop ends whether the caption fits or not.
        const int pixels = QFontInfo(smaller).pixelSize();
        if (pixels <= smallestCaptionPixels)
            return;
        smaller.setPixelSize(pixels - 1);
        control->setFont(smaller);
    }
}

int roomBeside(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    const QRect place = control->geometry();
    int right = parent->contentsRect().right();
    const QList<QWidget*> siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* sibling : siblings) {
        if (sibling == control || sibling->isHidden())
            continue;
        const QRect other = sibling->geometry();
        // The exact class is compared because QLabel derives from QFrame too, and a label must
        // count as a neighbour.
        const bool isBevel = sibling->metaObject() == &QFrame::staticMetaObject;
        if (isBevel && other.contains(place.topLeft())) {
            const int inset = static_cast<const QFrame*>(sibling)->frameWidth() + 1;
            right = std::min(right, other.right() - inset);
        } else if (other.left() > place.left() && other.top() <= place.bottom() &&
                   other.bottom() >= place.top()) {
            // With a neighbour at 60 the last usable pixel is 58; a control at 10 then has 58 + 1
            // - 10 = 49 pixels.
            right = std::min(right, other.left() - 2);
        }
    }
    return right + 1 - place.left();
}

void fitIntoPlace(QWidget* control) {
    const int room = roomBeside(control);
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setFont(QFont());
        const int missing = captionWidth(check) - captionRoom(check).width();
        // A check box 100 wide that lacks 10 pixels and has a room of 105 becomes min(110, 105) =
        // 105 wide, and fitCaption() deals with the 5 still missing. The outer max keeps it from
        // getting narrower when the room is less than its width.
        if (missing > 0)
            check->resize(std::max(check->width(), std::min(check->width() + missing, room)),
                          check->height());
        fitCaption(check);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        fitCaption(label, room - (label->width() - label->contentsRect().width()));
        label->adjustSize();
    }
}

} // namespace krv
