// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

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

QPixmap resourcePicture(const QString& path) {
    return QPixmap::fromImage(resourceImage(path));
}

QPixmap logoPicture(const QColor& color) {
    QImage logo = resourceImage(QStringLiteral(":/krv/logo.bmp"));
    logo.convertTo(QImage::Format_ARGB32_Premultiplied);
    // The picture's shape, filled with the colour.
    QPainter painter(&logo);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(logo.rect(), color);
    painter.end();
    return QPixmap::fromImage(std::move(logo));
}

namespace {

/**
 * The program's icon, its pictures read on first use: only a window system that shows window
 * icons asks for them, and reading the large one is a noticeable part of the start.
 */
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // `size` is in device pixels here.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("krv-program-icon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    const QIcon& icon() {
        if (mPictures.isNull()) {
            mPictures.addPixmap(resourcePicture(QStringLiteral(":/krv/icon.png")));
            mPictures.addPixmap(resourcePicture(QStringLiteral(":/krv/icon-256.png")));
        }
        return mPictures;
    }

    QIcon mPictures;
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

} // namespace krv
