// SPDX-License-Identifier: GPL-2.0-or-later
#include "aboutdialog.h"
#include "layoutchecks.h"
#include "modalboxes.h"
#include "versioninfo.h"
#include "versionlabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace krv;
using krv::test::ModalBoxes;

// Checks the program's version data, the label that shows one entry of it, and the About box that
// puts several such labels on screen. A slot ending in _data fills a table, and Qt Test runs the
// slot of the same name once per row, which fetches its columns by name. The version data is
// compared with literals first; some texts expected in the box are then asked of VersionInfo
// itself. Each About box test builds its own dialog, so no state passes between tests. Checks that
// measure text come last in their slot, because without a usable font the rest is skipped.
class TestVersionInfo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileVersion();
    void stringTable_data();
    void stringTable();
    void flagsInWords_data();
    void flagsInWords();
    void label_data();
    void label();
    void aboutBoxLayout();
    void aboutBoxTexts_data();
    void aboutBoxTexts();
    void aboutBoxFrame();
    void aboutBoxCloses_data();
    void aboutBoxCloses();
};

void TestVersionInfo::fileVersion() {
    QCOMPARE(VersionInfo::fileVersion(), QStringLiteral(KRV_VERSION));
    QCOMPARE(VersionInfo::value(QStringLiteral("FileVersion")), VersionInfo::fileVersion());
    // Tests the one bit, so other flags would pass here; the "flags" row of stringTable is
    // stricter, as any further flag would add words to "Debug Build".
    QVERIFY(VersionInfo::fileFlags() & VersionInfo::Debug);
}

void TestVersionInfo::stringTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("CompanyName") << "CompanyName"
                                 << "Anselm Rudd";
    QTest::newRow("FileDescription") << "FileDescription"
                                     << "Level editor for the TI-83 game \"Karvelin\"";
    QTest::newRow("FileVersion") << "FileVersion" << KRV_VERSION;
    QTest::newRow("InternalName") << "InternalName"
                                  << "KRV";
    QTest::newRow("LegalTrademarks") << "LegalTrademarks"
                                     << "";
    QTest::newRow("ProductName") << "ProductName"
                                 << "KRV - Karvelin Level Editor";
    QTest::newRow("ProductVersion") << "ProductVersion"
                                    << "1.0.0.0";
    QTest::newRow("Comments") << "Comments"
                              << "see readme.txt for more info";
    // The flags are asked for like any other entry, by name, but the answer is the wording that
    // flagsInWords checks for 0x01.
    QTest::newRow("flags") << VersionInfo::flagsEntry << "Debug Build";
    QTest::newRow("unknown") << "NoSuchEntry"
                             << "";
}

void TestVersionInfo::stringTable() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(VersionInfo::value(name), value);
}

// Each bit has its own words, joined by a comma and a space from the lowest bit up: 0x05 is 0x01 +
// 0x04, so "Debug Build, Patched Build". 0x3F sets all six bits listed here.
void TestVersionInfo::flagsInWords_data() {
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<QString>("words");
    QTest::newRow("none") << 0u << "";
    QTest::newRow("debug") << 0x01u << "Debug Build";
    QTest::newRow("pre-release") << 0x02u << "Pre-Release Build";
    QTest::newRow("patched") << 0x04u << "Patched Build";
    QTest::newRow("private") << 0x08u << "Private Build";
    QTest::newRow("inferred") << 0x10u << "InfoInferred";
    QTest::newRow("special") << 0x20u << "Special Build";
    QTest::newRow("debug and patched") << 0x05u << "Debug Build, Patched Build";
    QTest::newRow("all") << 0x3Fu
                         << "Debug Build, Pre-Release Build, Patched Build, Private Build, "
                            "InfoInferred, Special Build";
}

void TestVersionInfo::flagsInWords() {
    QFETCH(unsigned, flags);
    QFETCH(QString, words);
    QCOMPARE(VersionInfo::flagsText(flags), words);
}

void TestVersionInfo::label_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    // The prefix has no space at its end, so the label must put one between prefix and value.
    // KRV_VERSION has to be a string literal, since it is joined to the text before it at compile
    // time.
    QTest::newRow("with a prefix") << "FileVersion"
                                   << "KRV Version:"
                                   << "KRV Version: " KRV_VERSION;
    QTest::newRow("without a prefix") << "ProductName"
                                      << ""
                                      << "KRV - Karvelin Level Editor";
    QTest::newRow("flags") << VersionInfo::flagsEntry << ""
                           << "Debug Build";
}

void TestVersionInfo::label() {
    QFETCH(QString, entry);
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    VersionLabel label(entry, prefix);
    QCOMPARE(label.text(), text);
}

// Every control of the box shows whole inside its parent, and none hides part of another.
void TestVersionInfo::aboutBoxLayout() {
    AboutDialog box;
    // The layout helpers below get only the box, not these names, so the presence of each control
    // is checked here. This needs no font and still counts where the rest is skipped; a failure
    // prints the missing name.
    for (const char* name :
         {"Panel1", "VersionLabel1", "VersionLabel2", "VersionLabel3", "VersionLabel4",
          "VersionLabel5", "Label1", "Label2", "Image1", "Image2", "Edit1", "Edit2", "OKButton"})
        QVERIFY2(box.findChild<QWidget*>(QString::fromLatin1(name)), name);
    if (const char* reason = krv::test::noFontToMeasureWith())
        QSKIP(reason);
    const QStringList outside = krv::test::controlsOutside(&box);
    // The helper returns the offending controls rather than a yes or no, so that the failure
    // message can list them.
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
    const QStringList overlapping = krv::test::overlappingControls(&box);
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral(", "))));
}

void TestVersionInfo::aboutBoxTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("VersionLabel1") << "VersionLabel1"
                                   << "KRV - Karvelin Level Editor";
    QTest::newRow("VersionLabel2") << "VersionLabel2"
                                   << "File Version: " KRV_VERSION;
    QTest::newRow("VersionLabel3") << "VersionLabel3"
                                   << "Debug Build";
    QTest::newRow("VersionLabel4") << "VersionLabel4"
                                   << QStringLiteral("Legal Copyright: ") +
                                          VersionInfo::value(QStringLiteral("LegalCopyright"));
    QTest::newRow("VersionLabel5") << "VersionLabel5"
                                   << "Comments: see readme.txt for more info";
    QTest::newRow("Label1") << "Label1"
                            << "By Anselm Rudd";
    QTest::newRow("Label2") << "Label2"
                            << "For Updates:";
}

void TestVersionInfo::aboutBoxTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    AboutDialog box;
    // The lookup is by base class: a VersionLabel is found as well as a plain QLabel, because
    // findChild accepts derived types.
    auto* label = box.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    if (const char* reason = krv::test::noFontToMeasureWith())
        QSKIP(reason);
    // The text fits the label: nothing of it is cut off.
    QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
             qPrintable(QStringLiteral("%1 is too narrow").arg(name)));
}

void TestVersionInfo::aboutBoxFrame() {
    AboutDialog box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.size(), QSize(298, 233));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());

    auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // The "Enter" row of aboutBoxCloses depends on this: a dialog answers Return by clicking its
    // default button.
    QVERIFY(ok->isDefault());

    for (const QString& name : {QStringLiteral("Edit1"), QStringLiteral("Edit2")}) {
        auto* field = box.findChild<QLineEdit*>(name);
        QVERIFY(field);
        QVERIFY(field->isReadOnly());
        // A mask rather than a comparison: Qt::StrongFocus contains the TabFocus bit and fails
        // too, while Qt::ClickFocus passes, so a field may still be clicked to select its text.
        QVERIFY(!(field->focusPolicy() & Qt::TabFocus));
    }
    // The pointer is used unchecked because the loop above has already left the test if either
    // field was not found.
    QCOMPARE(box.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(),
             VersionInfo::value(QStringLiteral("email")));
    QCOMPARE(box.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(),
             VersionInfo::value(QStringLiteral("www")));
    for (const QString& name : {QStringLiteral("Image1"), QStringLiteral("Image2")}) {
        auto* image = box.findChild<QLabel*>(name);
        QVERIFY(image);
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(image->pixmap().size(), image->size());
    }

    if (const char* reason = krv::test::noFontToMeasureWith())
        QSKIP(reason);
    // Each address can be read whole, without scrolling its field.
    for (const QString& name : {QStringLiteral("Edit1"), QStringLiteral("Edit2")}) {
        const auto* field = box.findChild<QLineEdit*>(name);
        // At least 8 pixels of the field's width must stay free: in a field 100 wide, a text of 92
        // passes and one of 93 fails.
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) + 8 <= field->width(),
                 qPrintable(field->text()));
    }
}

void TestVersionInfo::aboutBoxCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
    // The row's value is "close", which the handler does not name: whatever is neither "OK" nor
    // "Enter" ends in box.close().
    QTest::newRow("title-bar button") << "close";
}

void TestVersionInfo::aboutBoxCloses() {
    QFETCH(QString, how);
    AboutDialog box;
    ModalBoxes boxes;
    // Set before exec(), which blocks in its own event loop until the box closes, so the closing
    // has to come from this handler. A failed QCOMPARE in it leaves the handler, not the test.
    boxes.handlers << [&](QWidget* modal) {
        QCOMPARE(modal, &box);
        if (how == QLatin1String("OK"))
            QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("OKButton")),
                              Qt::LeftButton);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(&box, Qt::Key_Return);
        else
            box.close();
    };
    box.exec();
    // Exactly one box was met, known by the window title that aboutBoxFrame checks.
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("About")});
    QCOMPARE(boxes.unexpected, 0);
    QVERIFY(!box.isVisible());
}

// The class is declared in a .cpp file, so its moc output must be included after it, or the
// Q_OBJECT parts would not be defined.
QTEST_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
