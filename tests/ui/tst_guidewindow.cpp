// SPDX-License-Identifier: GPL-2.0-or-later
// The user guide in the program: what F1 in the real window shows, from the program's own
// resources, and where each of its links leads.

#include "guidelinks.h"
#include "guidewindow.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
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

/** The targets of the links the document shows, each once. */
QStringList linkTargets(const QTextDocument* document) {
    QStringList targets;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                targets << format.anchorHref();
        }
    }
    targets.removeDuplicates();
    return targets;
}

/** The targets of the links ("[text](target)", not pictures) written in a Markdown text. */
QStringList markdownLinks(const QString& markdown) {
    static const QRegularExpression link(
        QStringLiteral("(?<!!)\\[[^\\[\\]\\n]*\\]\\(([^)\\s]+)\\)"));
    QStringList targets;
    for (const QRegularExpressionMatch& match : link.globalMatch(markdown))
        targets << match.captured(1);
    targets.removeDuplicates();
    return targets;
}

/** The first fragment of `document` whose text contains `text`; null when there is none. */
QTextFragment fragmentWith(const QTextDocument* document, const QString& text) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text))
                return it.fragment();
        }
    }
    return {};
}

/** Clicks the first link to `href` in the browser, as the user clicks it; false without one. */
bool clickLink(QTextBrowser* browser, const QString& href) {
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() != href)
                continue;
            QTextCursor link(browser->document());
            link.setPosition(it.fragment().position() + 1);
            // Scrolled into view first, as the user scrolls to a link further down.
            browser->setTextCursor(link);
            browser->ensureCursorVisible();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                              browser->cursorRect(link).center());
            return true;
        }
    }
    return false;
}

bool isLoadedImage(const QVariant& resource) {
    if (resource.canConvert<QPixmap>() && !resource.value<QPixmap>().isNull())
        return true;
    if (resource.canConvert<QImage>() && !resource.value<QImage>().isNull())
        return true;
    return !QImage::fromData(resource.toByteArray()).isNull();
}

/** The Markdown text behind a document the guide window shows. */
QString markdownOf(const QUrl& document) {
    QFile file(document.isLocalFile() ? document.toLocalFile()
                                      : QLatin1Char(':') + document.path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

/** Stands in for the browser: records the web pages the guide asks the desktop to open. */
class WebPages : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

class TestGuideWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void f1ShowsTheGuideWithItsPictures();
    void contentsLeadToTheirHeadings();
    void clickedContentsLinkScrollsToItsHeading();
    void linksOpenTheOtherDocuments_data();
    void linksOpenTheOtherDocuments();
    void webLinkOpensInTheBrowser();
    void everyLinkLeadsSomewhere();
    void linksThatLeadNowhereArePlainText_data();
    void linksThatLeadNowhereArePlainText();
};

void TestGuideWindow::f1ShowsTheGuideWithItsPictures() {
    EditorWindows w;
    GuideWindow* guide = pressF1(w);
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QVERIFY(!guide->isModal());
    QCOMPARE(guide->windowTitle(), QStringLiteral("KRV User Guide"));
    QCOMPARE(w.window.findChild<QAction*>(QStringLiteral("UserGuide1"))->text(),
             QStringLiteral("&User Guide"));

    // The guide comes from the program itself, not from a file installed beside it, and it is
    // the guide of the source tree the program was built from.
    QCOMPARE(guide->browser()->source(), QUrl(QStringLiteral("qrc:/krv/help/docs/guide.md")));
    const QString markdown = QString::fromUtf8(test::readBytes(sourceGuide));
    QVERIFY(!markdown.isEmpty());
    QCOMPARE(markdownOf(guide->browser()->source()), markdown);

    // The Markdown is read as such: headings and table cells, no markup left over.
    const QTextDocument* document = guide->browser()->document();
    const QString text = document->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Painting and the palette")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("## ")));
    QVERIFY(!text.contains(QStringLiteral("](")));

    // Every picture of the guide is in the document, and each one loads from the program.
    const QStringList images = imageNames(document);
    QCOMPARE(images.size(), markdown.count(QStringLiteral("![")));
    for (const QString& name : images) {
        QVERIFY2(QFile::exists(QLatin1Char(':') +
                               guide->browser()->source().resolved(QUrl(name)).path()),
                 qPrintable(name));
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
    QVERIFY2(clickLink(browser, QStringLiteral("#when-a-file-will-not-load")),
             "no link to the heading");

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
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("heading");
    QTest::newRow("file formats") << "file-format.md"
                                  << "qrc:/krv/help/docs/file-format.md"
                                  << "KRV file formats";
    QTest::newRow("README") << "../README.md"
                            << "qrc:/krv/help/README.md"
                            << "KRV - Karvelin Level Editor";
}

void TestGuideWindow::linksOpenTheOtherDocuments() {
    QFETCH(QString, link);
    QFETCH(QString, document);
    QFETCH(QString, heading);

    EditorWindows w;
    GuideWindow* guide = pressF1(w);
    QVERIFY(guide);
    QTextBrowser* browser = guide->browser();
    QVERIFY2(clickLink(browser, link), qPrintable(link));

    // The other document, from the program too, in the same window.
    QTRY_COMPARE(browser->source(), QUrl(document));
    const QTextDocument* shown = browser->document();
    QCOMPARE(shown->begin().blockFormat().headingLevel(), 1);
    QVERIFY2(shown->begin().text().contains(heading, Qt::CaseInsensitive),
             qPrintable(shown->begin().text()));
    for (const QString& name : imageNames(shown)) {
        QVERIFY2(isLoadedImage(shown->resource(QTextDocument::ImageResource, QUrl(name))),
                 qPrintable(name));
    }
    // Back to the guide, as Alt+Left goes.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source(), builtInGuide());
    QVERIFY(browser->document()->toPlainText().contains(QStringLiteral("KRV user guide")));
}

void TestGuideWindow::webLinkOpensInTheBrowser() {
    WebPages pages;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &pages, "open");
    const struct Restore {
        ~Restore() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    } restore;

    EditorWindows w;
    GuideWindow* guide = pressF1(w);
    QVERIFY(guide);
    QTextBrowser* browser = guide->browser();
    const QString tilp = QStringLiteral("http://lpg.ticalc.org/prj_tilp/");
    QVERIFY2(clickLink(browser, tilp), "no link to TiLP's page");

    // The page goes to the desktop's browser; the guide stays where it was.
    QTRY_COMPARE(pages.opened, QList<QUrl>{QUrl(tilp)});
    QCOMPARE(browser->source(), builtInGuide());
}

// Every link of every document the guide leads to, followed: a heading of the document, a
// document or picture in the program with the heading it names, or a web page. None of the
// links written in the documents was dropped on the way.
void TestGuideWindow::everyLinkLeadsSomewhere() {
    EditorWindows w;
    GuideWindow* guide = pressF1(w);
    QVERIFY(guide);
    QTextBrowser* browser = guide->browser();

    QList<QUrl> toVisit{browser->source()};
    QSet<QUrl> visited;
    QHash<QUrl, QStringList> anchorsOf;
    QList<QPair<QUrl, QString>> headingsWanted;
    int webPages = 0;
    int links = 0;
    while (!toVisit.isEmpty()) {
        const QUrl page = toVisit.takeFirst();
        if (visited.contains(page))
            continue;
        visited.insert(page);
        browser->setSource(page);
        QCOMPARE(browser->source(), page);
        const QTextDocument* document = browser->document();
        QVERIFY2(document->begin().blockFormat().headingLevel() == 1, qPrintable(page.toString()));
        anchorsOf.insert(page, anchorNames(document));

        const QStringList shown = linkTargets(document);
        for (const QString& written : markdownLinks(markdownOf(page)))
            QVERIFY2(shown.contains(written),
                     qPrintable(page.toString() + QLatin1Char(' ') + written));
        for (const QString& href : shown) {
            const QString where = page.fileName() + QStringLiteral(" links to ") + href;
            const QUrl target = page.resolved(QUrl(href));
            ++links;
            if (target.scheme() == QLatin1String("http") ||
                target.scheme() == QLatin1String("https")) {
                QVERIFY2(!target.host().isEmpty(), qPrintable(where));
                ++webPages;
                continue;
            }
            QVERIFY2(target.scheme() == QLatin1String("qrc"), qPrintable(where));
            const QUrl file = target.adjusted(QUrl::RemoveFragment);
            QVERIFY2(QFile::exists(QLatin1Char(':') + file.path()), qPrintable(where));
            if (target.hasFragment())
                headingsWanted.append({file, target.fragment()});
            if (file.path().endsWith(QLatin1String(".md")))
                toVisit.append(file);
        }
    }
    for (const auto& [page, heading] : headingsWanted) {
        QVERIFY2(anchorsOf.value(page).contains(heading),
                 qPrintable(page.toString() + QLatin1Char('#') + heading));
    }
    QCOMPARE(visited.size(), 3); // the guide, the README and the file formats
    QVERIFY(webPages > 0);
    QVERIFY(links > 10);
}

void TestGuideWindow::linksThatLeadNowhereArePlainText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("link");
    QTest::newRow("a heading") << "to the part" << true;
    QTest::newRow("no such heading") << "to nowhere" << false;
    QTest::newRow("a document beside it") << "to the other" << true;
    QTest::newRow("a heading of that document") << "to its section" << true;
    QTest::newRow("no such heading there") << "to its nothing" << false;
    QTest::newRow("no such document") << "to the missing" << false;
    QTest::newRow("a web page") << "to the web" << true;
    QTest::newRow("a secure web page") << "to the secure web" << true;
    QTest::newRow("an address of another kind") << "to the ftp" << false;
}

void TestGuideWindow::linksThatLeadNowhereArePlainText() {
    QFETCH(QString, text);
    QFETCH(bool, link);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(QStringLiteral("page.md"));
    QVERIFY(test::writeBytes(page, "# Page\n\n"
                                   "[to the part](#part), [to nowhere](#nowhere),\n"
                                   "[to the other](other.md), [to its section](other.md#section),\n"
                                   "[to its nothing](other.md#nothing),\n"
                                   "[to the missing](missing.md),\n"
                                   "[to the web](http://example.org/),\n"
                                   "[to the secure web](https://example.org/a),\n"
                                   "[to the ftp](ftp://example.org/).\n\n"
                                   "## Part\n"));
    QVERIFY(
        test::writeBytes(folder.filePath(QStringLiteral("other.md")), "# Other\n\n## Section\n"));

    GuideWindow guide(QUrl::fromLocalFile(page));
    const QTextDocument* document = guide.browser()->document();
    const QTextFragment fragment = fragmentWith(document, text);
    QVERIFY2(fragment.isValid(), qPrintable(document->toPlainText()));
    const QTextCharFormat format = fragment.charFormat();
    QCOMPARE(format.isAnchor() && !format.anchorHref().isEmpty(), link);
    // Coloured as a link, or as the text around it.
    QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush), link);
}

QTEST_MAIN(TestGuideWindow)
#include "tst_guidewindow.moc"
