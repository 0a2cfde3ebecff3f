// SPDX-License-Identifier: GPL-2.0-or-later
// The user guide in the program: where it is found, and what F1 in the real window shows.

#include "guidewindow.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

using namespace krv;
using krv::test::EditorWindows;

namespace {

const QString sourceGuide = QStringLiteral(KRV_DOCS "/guide.md");

/** The guide window of `w`, opened with F1 as the user opens it. */
GuideWindow* pressF1(EditorWindows& w) {
    QTest::keyClick(&w.window, Qt::Key_F1);
    auto* guide = w.window.findChild<GuideWindow*>(QStringLiteral("GuideWindow"));
    if (guide && !QTest::qWaitForWindowExposed(guide))
        qWarning("the guide was not shown");
    return guide;
}

/** The names of the pictures the document shows, in order. */
QStringList imageNames(const QTextDocument* document) {
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                names << format.toImageFormat().name();
        }
    }
    return names;
}

/** The anchors the document's text carries. */
QStringList anchorNames(const QTextDocument* document) {
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names << it.fragment().charFormat().anchorNames();
    }
    return names;
}

bool isLoadedImage(const QVariant& resource) {
    if (resource.canConvert<QPixmap>() && !resource.value<QPixmap>().isNull())
        return true;
    if (resource.canConvert<QImage>() && !resource.value<QImage>().isNull())
        return true;
    return !QImage::fromData(resource.toByteArray()).isNull();
}

} // namespace

class TestGuideWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsTheGuide_data();
    void findsTheGuide();
    void f1ShowsTheGuideWithItsPictures();
    void contentsLeadToTheirHeadings();
    void clickedContentsLinkScrollsToItsHeading();
    void linksOpenTheOtherDocuments_data();
    void linksOpenTheOtherDocuments();
};

void TestGuideWindow::findsTheGuide_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("fromInstalled");
    QTest::newRow("installed beside the program") << true << true;
    QTest::newRow("run from the build") << false << false;
}

void TestGuideWindow::findsTheGuide() {
    QFETCH(bool, installed);
    QFETCH(bool, fromInstalled);

    // A prefix as the package lays it out: bin/krv and share/doc/krv/guide.md.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString program = prefix.filePath(QStringLiteral("bin"));
    const QString installedGuide = prefix.filePath(QStringLiteral("share/doc/krv/guide.md"));
    if (installed) {
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/doc/krv")));
        QVERIFY(test::writeBytes(installedGuide, "# Guide\n"));
    }
    QCOMPARE(installedGuidePath(program), installedGuide);
    QCOMPARE(findGuide(program), fromInstalled ? installedGuide : sourceGuide);
}

void TestGuideWindow::f1ShowsTheGuideWithItsPictures() {
    EditorWindows w;
    GuideWindow* guide = pressF1(w);
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QVERIFY(!guide->isModal());
    QCOMPARE(guide->windowTitle(), QStringLiteral("KRV User Guide"));
    QCOMPARE(w.window.findChild<QAction*>(QStringLiteral("UserGuide1"))->text(),
             QStringLiteral("&User Guide"));

    // The Markdown is read as such: headings and table cells, no markup left over.
    const QTextDocument* document = guide->browser()->document();
    const QString text = document->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Painting and the palette")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("## ")));
    QVERIFY(!text.contains(QStringLiteral("](")));

    // Every picture of the guide is in the document, and each one loads.
    const QString markdown = QString::fromUtf8(test::readBytes(sourceGuide));
    const QStringList images = imageNames(document);
    QCOMPARE(images.size(), markdown.count(QStringLiteral("![")));
    for (const QString& name : images) {
        QVERIFY2(isLoadedImage(document->resource(QTextDocument::ImageResource, QUrl(name))),
                 qPrintable(name));
    }

    // The editor stays usable beside it, and F1 again brings the same window back.
    guide->close();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QCOMPARE(pressF1(w), guide);
    QVERIFY(guide->isVisible());
    QCOMPARE(w.window.findChildren<GuideWindow*>().size(), 1);
}

void TestGuideWindow::contentsLeadToTheirHeadings() {
    EditorWindows w;
    GuideWindow* guide = pressF1(w);
    QVERIFY(guide);
    const QStringList anchors = anchorNames(guide->browser()->document());

    // Each entry of the table of contents ("](#saving)") has its heading to go to.
    const QString markdown = QString::fromUtf8(test::readBytes(sourceGuide));
    static const QRegularExpression contentsLink(QStringLiteral("\\]\\(#([^)]+)\\)"));
    int links = 0;
    for (const QRegularExpressionMatch& match : contentsLink.globalMatch(markdown)) {
        QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
        ++links;
    }
    QVERIFY(links > 5);

    // Going to the last one scrolls the guide down to its heading.
    QTextBrowser* browser = guide->browser();
    QScrollBar* bar = browser->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    browser->scrollToAnchor(QStringLiteral("when-a-file-will-not-load"));
    QVERIFY(bar->value() > 0);
}

void TestGuideWindow::clickedContentsLinkScrollsToItsHeading() {
    EditorWindows w;
    GuideWindow* guide = pressF1(w);
    QVERIFY(guide);
    QTextBrowser* browser = guide->browser();
    QScrollBar* bar = browser->verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    // The link of the last entry of the table of contents, clicked as the user clicks it.
    const QString target = QStringLiteral("when-a-file-will-not-load");
    QTextCursor link;
    for (QTextBlock block = browser->document()->begin(); block.isValid() && link.isNull();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() == QLatin1Char('#') + target) {
                link = QTextCursor(browser->document());
                link.setPosition(it.fragment().position() + 1);
                break;
            }
        }
    }
    QVERIFY2(!link.isNull(), "no link to the heading");
    const QPoint at = browser->cursorRect(link).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);

    // The heading is at the top of the view now.
    QTRY_VERIFY(bar->value() > 0);
    QTextCursor heading;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 &&
            block.text() == QStringLiteral("When a file will not load"))
            heading = QTextCursor(block);
    }
    QVERIFY(!heading.isNull());
    const QRect shown = browser->cursorRect(heading);
    QVERIFY2(shown.top() >= 0 && shown.top() < browser->viewport()->height() / 2,
             qPrintable(QString::number(shown.top())));
}

void TestGuideWindow::linksOpenTheOtherDocuments_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("heading");
    QTest::newRow("file formats") << "file-format.md"
                                  << "KRV file formats";
    QTest::newRow("README") << "../README.md"
                            << "KRV - Karvelin Level Editor";
}

void TestGuideWindow::linksOpenTheOtherDocuments() {
    QFETCH(QString, link);
    QFETCH(QString, heading);

    EditorWindows w;
    GuideWindow* guide = pressF1(w);
    QVERIFY(guide);
    QTextBrowser* browser = guide->browser();
    browser->setSource(browser->source().resolved(QUrl(link)));
    const QTextDocument* document = browser->document();
    QCOMPARE(document->begin().blockFormat().headingLevel(), 1);
    QVERIFY2(document->begin().text().contains(heading, Qt::CaseInsensitive),
             qPrintable(document->begin().text()));
    // Back to the guide, as Alt+Left goes.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source().fileName(), QStringLiteral("guide.md"));
}

QTEST_MAIN(TestGuideWindow)
#include "tst_guidewindow.moc"
