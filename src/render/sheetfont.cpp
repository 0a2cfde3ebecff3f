// SPDX-License-Identifier: GPL-2.0-or-later
#include "sheetfont.h"

#include <QFile>
#include <QList>
#include <QTransform>

#include <numeric>

// The resources live in a static library; nothing would pull them into the program unless asked.
static void initFontResources() {
    Q_INIT_RESOURCE(render);
}

namespace krv {

namespace {

QByteArray fontFile(bool bold) {
    static const bool loaded = (initFontResources(), true);
    Q_UNUSED(loaded);
    QFile file(bold ? QStringLiteral(":/krv/fonts/LiberationSans-Bold.ttf")
                    : QStringLiteral(":/krv/fonts/LiberationSans-Regular.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/**
 * The font in `data` at its design size, where a pixel is one font unit: its advances are then
 * whole numbers of units, the same from every font engine, and its outlines the design's own.
 * At that size hinting moves nothing; the preference only chooses the engine on Windows, where
 * full hinting takes GDI, which loads a font from memory wherever Windows runs, Wine included, and
 * the other preferences DirectWrite, which under Wine does not.
 */
QRawFont designSizeFont(const QByteArray& data) {
    const QRawFont probe(data, 1, QFont::PreferFullHinting);
    if (!probe.isValid())
        return probe;
    return QRawFont(data, probe.unitsPerEm(), QFont::PreferFullHinting);
}

qreal unitsWide(const QList<QPointF>& advances) {
    return std::accumulate(advances.cbegin(), advances.cend(), qreal(0),
                           [](qreal sum, QPointF advance) { return sum + advance.x(); });
}

} // namespace

SheetFont::SheetFont(bool bold, qreal pixelSize)
    : mFont(designSizeFont(fontFile(bold))) {
    if (mFont.isValid())
        mScale = pixelSize / mFont.unitsPerEm();
}

QPainterPath SheetFont::textPath(const QString& text, QPointF origin, qreal maxWidth) const {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (mScale <= 0)
        return path;
    // The text's own advances, without kerning: kerning pairs are scaled by each engine in a way
    // of its own, and the pixels must not depend on which one reads the font. Names are 8-bit
    // text, a glyph to a character, so an ellipsis can stand after any of them.
    QList<quint32> glyphs = mFont.glyphIndexesForString(text);
    QList<QPointF> advances = mFont.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    const qreal maxUnits = maxWidth / mScale;
    if (unitsWide(advances) > maxUnits) {
        const QList<quint32> ellipsis = mFont.glyphIndexesForString(QString(QChar(0x2026)));
        const QList<QPointF> ellipsisAdvance =
            mFont.advancesForGlyphIndexes(ellipsis, QRawFont::UseDesignMetrics);
        const qreal room = maxUnits - unitsWide(ellipsisAdvance);
        // Where not even the ellipsis fits, nothing is shown: a text never leaves its width.
        if (room < 0)
            return path;
        qsizetype kept = 0;
        for (qreal used = 0; kept < glyphs.size() && used + advances.at(kept).x() <= room; ++kept)
            used += advances.at(kept).x();
        glyphs = glyphs.first(kept) + ellipsis;
        advances = advances.first(kept) + ellipsisAdvance;
    }

    qreal pen = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(mFont.pathForGlyph(glyphs.at(i)).translated(pen, 0));
        pen += advances.at(i).x();
    }
    QTransform toDevice;
    toDevice.translate(origin.x(), origin.y());
    toDevice.scale(mScale, mScale);
    QPainterPath placed = toDevice.map(path);
    placed.setFillRule(Qt::WindingFill);
    return placed;
}

} // namespace krv
