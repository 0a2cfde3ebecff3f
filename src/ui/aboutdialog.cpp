// SPDX-License-Identifier: GPL-2.0-or-later
#include "aboutdialog.h"

#include "captionfit.h"
#include "resourceimages.h"
#include "screenplacement.h"
#include "uistyle.h"
#include "versioninfo.h"
#include "versionlabel.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace krv {

namespace {

// Gives a widget its object name and geometry and hands the same pointer back in its own type, so
// it can be made, placed and kept in one expression. The name matters beyond styling: the
// constructor and showEvent find widgets again by it. The position counts from the widget's
// parent.
template <class W>
W* place(W* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

VersionLabel* addVersionLabel(QWidget* panel, const QString& name, const QString& entry,
                              const QString& prefix, int left, int top, int width, int height) {
    return place(new VersionLabel(entry, prefix, panel), name, left, top, width, height);
}

QLineEdit* addAddress(QWidget* panel, const QString& name, const QString& text, int left, int top,
                      int width) {
    auto* field = place(new QLineEdit(text, panel), name, left, top, width, 21);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    // A line edit paints its background with the Base role, so giving that role the button colour
    // makes the field look like part of the panel.
    QPalette face = field->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    field->setPalette(face);
    // The constructor leaves the cursor behind the last character; from position 0, a text longer
    // than the field shows its beginning.
    field->setCursorPosition(0);
    return field;
}

// Takes no size: adjustSize measures the text in the font the label inherits from the panel.
QLabel* addLabel(QWidget* panel, const QString& name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    loadResources();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    // Set before any child is made, since the adjustSize calls below measure with the inherited
    // font.
    setFont(windowFont());
    setPalette(formPalette(QApplication::palette()));
    setFixedSize(298, 233);

    // The panel spans 8 to 289 across and 8 to 201 down. Its children count from its own corner,
    // while the OK button, at 205, belongs to the dialog and stands below it.
    auto* panel = place(new QFrame(this), QStringLiteral("Panel1"), 8, 8, 281, 193);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    // The 86 x 13 given is only a start: adjustSize replaces it with the text's size and keeps the
    // left and top.
    addVersionLabel(panel, QStringLiteral("VersionLabel1"), QStringLiteral("ProductName"), {}, 95,
                    15, 86, 13)
        ->adjustSize();
    addVersionLabel(panel, QStringLiteral("VersionLabel2"), QStringLiteral("FileVersion"),
                    tr("File Version:"), 95, 35, 146, 13);
    auto* flags = addVersionLabel(panel, QStringLiteral("VersionLabel3"), VersionInfo::flagsEntry,
                                  {}, 95, 50, 181, 26);
    // The flags may need both 13-pixel lines of the 26-pixel height. A label centres its text
    // vertically by default, so a single line would otherwise float between the two.
    flags->setWordWrap(true);
    flags->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    addVersionLabel(panel, QStringLiteral("VersionLabel4"), QStringLiteral("LegalCopyright"),
                    tr("Legal Copyright:"), 10, 95, 165, 13)
        ->adjustSize();
    addVersionLabel(panel, QStringLiteral("VersionLabel5"), QStringLiteral("Comments"),
                    tr("Comments:"), 10, 120, 141, 13)
        ->adjustSize();

    auto* logo = place(new QLabel(panel), QStringLiteral("Image1"), 8, 23, 73, 36);
    logo->setPixmap(logoPixmap(palette().color(QPalette::WindowText)));
    auto* icon = place(new QLabel(panel), QStringLiteral("Image2"), 244, 6, 32, 32);
    icon->setPixmap(resourcePixmap(QStringLiteral(":/krv/icon.png")));

    addLabel(panel, QStringLiteral("Label1"),
             tr("By %1").arg(VersionInfo::value(QStringLiteral("CompanyName"))), 47, 145);
    addLabel(panel, QStringLiteral("Label2"), tr("For Updates:"), 40, 170);
    addAddress(panel, QStringLiteral("Edit1"), VersionInfo::value(QStringLiteral("email")), 132,
               140, 101);
    addAddress(panel, QStringLiteral("Edit2"), VersionInfo::value(QStringLiteral("www")), 110, 165,
               131);

    auto* ok = place(new QPushButton(tr("OK"), this), QStringLiteral("OKButton"), 111, 205, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The system's font may be wider than the one the box was drawn for: a caption sized to its
    // text keeps within the panel and clear of the field beside it, the others within their
    // places, set smaller where they would not.
    for (const char* name : {"VersionLabel1", "VersionLabel4", "VersionLabel5", "Label1", "Label2"})
        fitIntoPlace(panel->findChild<QLabel*>(QString::fromLatin1(name)));
    // This label and the button were not resized to their text, so they keep the sizes placed
    // above. VersionLabel3 is in neither group because it wraps. A name changed above must change
    // here too, as findChild returns null for one it does not find.
    fitCaption(panel->findChild<QLabel*>(QStringLiteral("VersionLabel2")));
    fitCaption(ok);
}

void AboutDialog::showEvent(QShowEvent* event) {
    // The dialog centres itself over its parent first; the box has no parent when it is the
    // program's single About box, and then stands by the window it was asked from.
    // The colour scheme may have changed since the box was made.
    setPalette(formPalette(QApplication::palette()));
    // Follows setPalette because the logo's colour is drawn into its pixmap and does not change
    // with the palette by itself.
    if (auto* logo = findChild<QLabel*>(QStringLiteral("Image1")))
        logo->setPixmap(logoPixmap(palette().color(QPalette::WindowText)));
    QDialog::showEvent(event);
    placeOnScreen(this, parentWidget() ? parentWidget() : QApplication::activeWindow());
}

} // namespace krv
