// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/cellkind.h"

#include <QPoint>

#include <optional>

class QKeyEvent;

namespace krv {

/** A press on the board as the tools see it. */
struct BoardPress {
    /** The board pixel pressed. */
    QPoint pos;
    /** The cell under it, or -1 off the cells. */
    int cell = -1;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    /** What the button paints: the palette's chosen kind for the left one, nothing for the right.
     */
    CellKind kind = CellKind::None;
};

/** The cells at two opposite corners of a rectangle of cells. */
struct CellCorners {
    int corner = -1;
    int opposite = -1;
};

/**
 * One tool of the board: it acts on the presses, drags, releases and keys the board view hands
 * it, and the view paints what it leaves. A tool that is active holds the board: every press,
 * drag and release goes to it alone until it is no longer active.
 */
class BoardTool {
public:
    virtual ~BoardTool() = default;

    /** Whether a gesture or mode of the tool is under way, holding the board. */
    virtual bool isActive() const = 0;
    /** Whether, while active, the tool takes the keys as well, so that no other tool sees one. */
    virtual bool holdsKeys() const { return false; }

    /** Acts on a press; returns whether the tool took it, so that the tools after it never see it.
     */
    virtual bool press(const BoardPress& press) = 0;
    /** The pointer of the tool's gesture moved to board point `pos`. */
    virtual void drag(QPoint pos) { Q_UNUSED(pos); }
    /** The button of the tool's gesture went up at board point `pos`; end() follows. */
    virtual void release(QPoint pos) { Q_UNUSED(pos); }
    /** Ends the gesture under way: the next edit is a step of its own. */
    virtual void end() {}

    /** Whether the tool acts on `event`. */
    virtual bool takesKey(const QKeyEvent& event) const {
        Q_UNUSED(event);
        return false;
    }
    /** Acts on a key that takesKey() accepted. */
    virtual void key(const QKeyEvent& event) { Q_UNUSED(event); }

    /** The rectangle of cells the tool would fill, when it stretches one. */
    virtual std::optional<CellCorners> rectangle() const { return std::nullopt; }
};

} // namespace krv
