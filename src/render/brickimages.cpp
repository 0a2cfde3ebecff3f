// SPDX-License-Identifier: GPL-2.0-or-later
#include "brickimages.h"

#include "model/cellkind.h"

#include <QImageReader>
#include <QPixmapCache>

// The resources live in a static library; nothing would pull them into the program unless asked.
static void initRenderResources() {
    Q_INIT_RESOURCE(render);
}

namespace krv {

namespace {

/** All the brick images, one below the other, as the resources hold them. */
QImage readSheet() {
    initRenderResources();
    // The format is named and not guessed, as a reader that may guess loads every image format
    // plugin installed to ask each.
    QImageReader reader(QStringLiteral(":/krv/bricks.bmp"), "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage brickImage(int image) {
    // Read once, by whichever thread asks first, and only read from then on.
    static const QImage sheet = readSheet();
    return sheet.copy(0, image * brickImageSize, brickImageSize, brickImageSize);
}

QPixmap brickPixmap(int image) {
    const auto key = [](int each) { return QStringLiteral("krv-brick-%1").arg(each); };
    QPixmap pixmap;
    if (!QPixmapCache::find(key(image), &pixmap)) {
        // The palette's buttons ask for them all at start-up: they are made all at once.
        for (int each = 0; each < cellKindCount; ++each) {
            const QPixmap made = QPixmap::fromImage(brickImage(each));
            QPixmapCache::insert(key(each), made);
            if (each == image)
                pixmap = made;
        }
    }
    return pixmap;
}

} // namespace krv
