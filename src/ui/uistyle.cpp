// SPDX-License-Identifier: GPL-2.0-or-later
#include "uistyle.h"

#include "guidewindow.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStringList>

#include <algorithm>
#include <cmath>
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

QPixmap logoPicture(const QColor& colour) {
    QImage logo = resourceImage(QStringLiteral(":/krv/logo.bmp"));
    logo.convertTo(QImage::Format_ARGB32_Premultiplied);
    // The picture's shape, filled with the colour.
    QPainter painter(&logo);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(logo.rect(), colour);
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

namespace {

/** Two chevrons drawn at whatever size is asked, in the colour of button text. */
class ExtensionArrowEngine : public QIconEngine {
public:
    explicit ExtensionArrowEngine(Qt::Orientation orientation)
        : mOrientation(orientation) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette = QApplication::palette();
        const QColor colour = palette.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        // Drawn for a right-pointing arrow in a 16 x 16 square, turned for a downward one.
        const qreal unit = std::min(rect.width(), rect.height()) / 16.0;
        QPainterPath path;
        for (const qreal left : {4.0, 9.0}) {
            path.moveTo(left, 4);
            path.lineTo(left + 3.5, 8);
            path.lineTo(left, 12);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(rect).center());
        painter->scale(unit, unit);
        if (mOrientation == Qt::Vertical)
            painter->rotate(90);
        painter->translate(-8, -8);
        painter->setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new ExtensionArrowEngine(mOrientation); }

private:
    Qt::Orientation mOrientation;
};

/** The platform's style, with the menu bar's extension arrow drawn rather than read. */
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (standardIcon == SP_ToolBarHorizontalExtensionButton)
            return extensionArrowIcon(Qt::Horizontal);
        if (standardIcon == SP_ToolBarVerticalExtensionButton)
            return extensionArrowIcon(Qt::Vertical);
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
};

} // namespace

void installProgramStyle() {
    // The application takes ownership of its style.
    QApplication::setStyle(new ProgramStyle);
}

QIcon extensionArrowIcon(Qt::Orientation orientation) {
    return QIcon(new ExtensionArrowEngine(orientation));
}

QPalette formPalette(const QPalette& base) {
    QPalette form = base;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        form.setColor(group, QPalette::Window, base.color(group, QPalette::Button));
    return form;
}

double contrastRatio(const QColor& first, const QColor& second) {
    // Relative luminance of sRGB colours: each channel made linear, then weighted.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        const QColor rgb = colour.toRgb();
        return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
               0.0722 * linear(rgb.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QFont windowFont() {
    // The layout was drawn for "MS Sans Serif" at 8 points, 11 pixels high. Where it is missing,
    // a sans serif that is installed stands in; the common ones are wider, so they are set a
    // pixel smaller to keep every caption within its place.
    static const struct {
        const char* family;
        int pixels;
    } faces[] = {
        {"Microsoft Sans Serif", 11},
        {"MS Sans Serif", 11},
        {"Tahoma", 11},
        {"Liberation Sans", 10},
        {"Nimbus Sans", 10},
        {"Arial", 10},
        {"Helvetica", 10},
        {"DejaVu Sans Condensed", 10},
    };
    const QStringList installed = QFontDatabase::families();
    QFont font;
    font.setPixelSize(10);
    for (const auto& face : faces) {
        const QString family = QString::fromLatin1(face.family);
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            font.setPixelSize(face.pixels);
            break;
        }
    }
    return font;
}

void installWindowFont() {
    // Every text field lays out its text once in the application's font before it takes its
    // own; with the window font there, the start loads one font rather than two.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(windowFont());
    for (const QMetaObject* kind : {&QDialog::staticMetaObject, &GuideWindow::staticMetaObject})
        QApplication::setFont(desktopFont, kind->className());
}

} // namespace krv
