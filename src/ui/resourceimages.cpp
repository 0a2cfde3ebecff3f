// SPDX-License-Identifier: GPL-2.0-or-later
#include "resourceimages.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <array>
#include <iterator>
#include <utility>

// The resources live in a static library; nothing would pull them into the program unless asked.
static void initKrvResources() {
    Q_INIT_RESOURCE(krv);
}

namespace krv {

void loadResources() {
    static const bool loaded = (initKrvResources(), true);
    Q_UNUSED(loaded);
}

QImage resourceImage(const QString& path) {
    loadResources();
    // The format named and not guessed: a reader that may guess loads every image format plugin
    // installed (SVG, GIF, JPEG, ...) to ask each, which costs start-up time and memory. Qt Gui
    // reads BMP and PNG itself, without a plugin.
    QImageReader reader(path, path.endsWith(QLatin1String(".bmp")) ? "bmp" : "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap resourcePixmap(const QString& path) {
    return QPixmap::fromImage(resourceImage(path));
}

QPixmap logoPixmap(const QColor& color) {
    QImage logo = resourceImage(QStringLiteral(":/krv/logo.bmp"));
    logo.convertTo(QImage::Format_ARGB32_Premultiplied);
    // The image's shape, filled with the colour.
    QPainter painter(&logo);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(logo.rect(), color);
    painter.end();
    return QPixmap::fromImage(std::move(logo));
}

namespace {

/** An image of the program's icon: its side in pixels and where it is compiled in. */
struct IconImage {
    int side;
    const char* path;
};

// Smallest first.
constexpr IconImage iconImages[] = {{32, ":/krv/icon.png"}, {256, ":/krv/icon-256.png"}};
constexpr int iconImageCount = int(std::size(iconImages));

/**
 * The program's icon. Each image is read only when a size it is drawn at is asked for: the
 * smallest that is at least that size, or else the largest, so that a window's icon costs one
 * small image, and the large one is read only for a large size.
 *
 * Only the small image's size is offered (availableSizes): the xcb platform reads and sends
 * every size offered and sends it to the X server at each start. The desktop finds the icon in
 * every size through the desktop entry, and Windows asks for the sizes it shows.
 */
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        icon(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon(size).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // `size` is in device pixels here.
        return icon(size).pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(iconImages[0].side, iconImages[0].side)};
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("krv-program-icon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    const QIcon& icon(const QSize& size) {
        int k = 0;
        while (k + 1 < iconImageCount && iconImages[k].side < qMax(size.width(), size.height()))
            ++k;
        QIcon& sized = mImages[size_t(k)];
        if (sized.isNull())
            sized.addPixmap(resourcePixmap(QString::fromLatin1(iconImages[k].path)));
        return sized;
    }

    std::array<QIcon, iconImageCount> mImages;
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

} // namespace krv
