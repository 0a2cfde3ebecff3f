// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>

namespace krv {

/**
 * The font of a sheet's texts: Liberation Sans, regular or bold, carried in the program's
 * resources, at a size in device pixels. Its texts come out as outlines, which a painter fills
 * with its own rasterizer: the glyphs are then drawn from the font's design alone, never through
 * the platform's font rendering (fontconfig's settings, Windows' font engine, whatever fonts are
 * installed), so that a sheet has the same pixels on every system.
 */
class SheetFont {
public:
    SheetFont(bool bold, qreal pixelSize);

    /**
     * The outline of `text` on one line, the left end of its baseline at `origin`, cut short with
     * an ellipsis where it would be wider than `maxWidth` pixels; to be filled, antialiased.
     */
    QPainterPath textPath(const QString& text, QPointF origin, qreal maxWidth) const;

private:
    /** At its design size, so that outlines and advances are the font's own units. */
    QRawFont mFont;
    /** Device pixels to a font unit. */
    qreal mScale = 0;
};

} // namespace krv
