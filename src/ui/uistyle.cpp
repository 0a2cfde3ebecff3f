// SPDX-License-Identifier: GPL-2.0-or-later
#include "uistyle.h"

#include "guidewindow.h"
#include "spinbutton.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>

#include <algorithm>

namespace krv {

namespace {

/** Two chevrons drawn at whatever size is asked, in the colour of button text. */
class ExtensionArrowEngine : public QIconEngine {
public:
    explicit ExtensionArrowEngine(Qt::Orientation orientation)
        : mOrientation(orientation) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette = QApplication::palette();
        const QColor color = palette.color(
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
        painter->setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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

/**
 * The platform's style, with the menu bar's extension arrow drawn rather than read, and the
 * arrows of spin fields repeating at the pace of the level arrows.
 */
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold)
            return SpinButton::repeatDelay;
        if (hint == SH_SpinBox_ClickAutoRepeatRate)
            return SpinButton::repeatInterval;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (standardIcon == SP_ToolBarHorizontalExtensionButton)
            return extensionArrowIcon(Qt::Horizontal);
        if (standardIcon == SP_ToolBarVerticalExtensionButton)
            return extensionArrowIcon(Qt::Vertical);
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
};

/** Whether `palette` is a dark colour scheme: its text lighter than the face behind it. */
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

/**
 * Whether `style` draws controls from the system's visual theme whatever the palette holds:
 * Windows' own style draws the menu bar, push buttons and text fields light, in which a dark
 * scheme's light text cannot be read.
 */
bool ignoresDarkPalettes(const QStyle* style) {
    return style->name().compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0;
}

} // namespace

void installProgramStyle() {
    auto* style = new ProgramStyle;
    // Fusion draws every control in the palette's colours.
    if (isDark(QApplication::palette()) && ignoresDarkPalettes(style->baseStyle()))
        style->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The application takes ownership of its style.
    QApplication::setStyle(style);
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

QFont windowFont() {
    // The layout was drawn for "MS Sans Serif" at 8 points, 11 pixels high. Where it is missing,
    // a sans serif that is installed stands in; the common ones are wider, so they are set a
    // pixel smaller to keep every caption within its place. Tahoma, the dialog face of Windows
    // at 8 points, is wider still at its 11 pixels, so the faces that keep the layout's widths
    // come first.
    static const struct {
        const char* family;
        int pixels;
    } faces[] = {
        {"Microsoft Sans Serif", 11},
        {"MS Sans Serif", 11},
        {"Liberation Sans", 10},
        {"Nimbus Sans", 10},
        {"Arial", 10},
        {"Helvetica", 10},
        {"Tahoma", 11},
        {"DejaVu Sans Condensed", 10},
    };
    const QStringList installed = QFontDatabase::families();
    for (const auto& face : faces) {
        const QString family = QString::fromLatin1(face.family);
        if (!installed.contains(family, Qt::CaseInsensitive))
            continue;
        QFont font;
        font.setFamily(family);
        font.setPixelSize(face.pixels);
        // A face counts only where the system gives it at that size: a bitmap font that has
        // only larger sizes ("MS Sans Serif" under Wine comes 13 pixels high) would overflow
        // every place of the layout.
        const QFontInfo given(font);
        if (given.family().compare(family, Qt::CaseInsensitive) == 0 &&
            given.pixelSize() == face.pixels)
            return font;
    }
    QFont font;
    font.setPixelSize(10);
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
