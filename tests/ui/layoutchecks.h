// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardview.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace krv::test {

/**
 * Why text cannot be measured on this platform, or null where it can. Qt's offscreen platform of
 * the Windows build finds no font at all under Wine: every caption measures nothing there, and a
 * check of where text fits would pass whatever the layout.
 */
inline const char* noFontToMeasureWith() {
    if (!QFontDatabase::families().isEmpty())
        return nullptr;
    return "this platform has no font to measure text with (Qt's offscreen platform under Wine); "
           "the tst_*_layout tests measure it on Windows' own platform";
}

/** A bevel or panel: a bare frame that other controls stand in. */
inline bool isFrame(const QWidget* control) {
    return control->metaObject() == &QFrame::staticMetaObject;
}

/** What a control shows of itself in its parent: a label with a caption its text, the board view
 *  its board, any other its whole rectangle. */
inline QRect shownRect(const QWidget* control) {
    if (const auto* board = qobject_cast<const BoardView*>(control))
        return board->boardRect().translated(board->pos());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (!label->text().isEmpty()) {
            return label->fontMetrics()
                .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
                .translated(label->pos());
        }
    }
    return control->geometry();
}

/** The controls that stand directly in `area`, not hidden. */
inline QList<QWidget*> controlsIn(const QWidget* area) {
    QList<QWidget*> controls;
    const QList<QWidget*> children = area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (!child->isHidden())
            controls << child;
    }
    return controls;
}

/** The controls of `area` (and of the frames in it) whose shown part leaves their parent. */
inline QStringList controlsOutside(const QWidget* area) {
    QStringList outside;
    const QList<QWidget*> controls = controlsIn(area);
    for (QWidget* control : controls) {
        if (!area->rect().contains(shownRect(control)))
            outside << control->objectName();
        if (isFrame(control))
            outside << controlsOutside(control);
    }
    return outside;
}

/**
 * The pairs of controls of `area` (and of the frames in it) that hide part of each other, as
 * "first/second": two controls may not meet, and a control meeting a frame stands wholly in it.
 */
inline QStringList overlappingControls(const QWidget* area) {
    QStringList overlapping;
    const QList<QWidget*> controls = controlsIn(area);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        if (isFrame(a))
            overlapping << overlappingControls(a);
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls[j];
            const QRect ra = shownRect(a);
            const QRect rb = shownRect(b);
            if (!ra.intersects(rb) || (isFrame(a) && ra.contains(rb)) ||
                (isFrame(b) && rb.contains(ra)))
                continue;
            overlapping << a->objectName() + QLatin1Char('/') + b->objectName();
        }
    }
    return overlapping;
}

/** The rectangle the style gives the caption of `button` inside it. */
inline QRect captionRect(const QAbstractButton* button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button);
}

/** Whether `text`, laid out in `metrics`, is wider or taller than `room`; a label that wraps its
 *  words is measured wrapped to the room's width. */
inline bool exceeds(const QFontMetrics& metrics, const QString& text, const QRect& room,
                    bool wrapped = false) {
    if (wrapped) {
        const QRect laidOut =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 16), Qt::TextWordWrap, text);
        return laidOut.width() > room.width() || laidOut.height() > room.height();
    }
    return metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height();
}

/**
 * The labels, check boxes and push buttons in `area` (at any depth) whose caption, measured with
 * the control's own font, is wider or taller than the place the fixed layout gives it: the
 * label's contents, the text beside a check box's box, a push button's face inside its frame, as
 * the control's style lays them out.
 */
inline QStringList cutCaptions(const QWidget* area) {
    const QList<QWidget*> controls = area->findChildren<QWidget*>();
    QStringList cut;
    for (QWidget* control : controls) {
        const QFontMetrics metrics = control->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (!label->text().isEmpty() &&
                exceeds(metrics, label->text(), label->contentsRect(), label->wordWrap()))
                cut << label->objectName();
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            if (exceeds(metrics, check->text(), captionRect(check, QStyle::SE_CheckBoxContents)))
                cut << check->objectName();
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            if (exceeds(metrics, button->text(),
                        captionRect(button, QStyle::SE_PushButtonContents)))
                cut << button->objectName();
        }
    }
    return cut;
}

} // namespace krv::test
