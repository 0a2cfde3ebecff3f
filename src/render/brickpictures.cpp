// SPDX-License-Identifier: GPL-2.0-or-later
#include "brickpictures.h"

#include "model/cellkind.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>

// The resources live in a static library; nothing would pull them into the program unless asked.
static void initRenderResources() {
    Q_INIT_RESOURCE(render);
}

namespace krv {

QPixmap brickPicture(int image) {
    const auto key = [](int each) { return QStringLiteral("krv-brick-%1").arg(each); };
    QPixmap picture;
    if (!QPixmapCache::find(key(image), &picture)) {
        static const bool loaded = (initRenderResources(), true);
        Q_UNUSED(loaded);
        // All the pictures are one sheet, read at start-up by the palette's buttons: it is cut
        // into all of them at once and not kept. The format is named and not guessed, as a
        // reader that may guess loads every image format plugin installed to ask each.
        QImageReader reader(QStringLiteral(":/krv/bricks.bmp"), "bmp");
        reader.setAutoDetectImageFormat(false);
        QImage sheet = reader.read();
        sheet.convertTo(QImage::Format_ARGB32_Premultiplied);
        for (int each = 0; each < cellKindCount; ++each) {
            const QPixmap cut = QPixmap::fromImage(
                sheet.copy(0, each * brickPictureSize, brickPictureSize, brickPictureSize));
            QPixmapCache::insert(key(each), cut);
            if (each == image)
                picture = cut;
        }
    }
    return picture;
}

} // namespace krv
