// SPDX-License-Identifier: GPL-2.0-or-later
#include "guidewindow.h"

#include "screenplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace krv {

namespace {

// The anchor a heading gets on GitHub, which the guide's own table of contents links to: the
// text in lower case, without punctuation, spaces made hyphens ("krv-levels for scripts" gives
// "krv-levels-for-scripts").
QString headingAnchor(const QString& heading) {
    static const QRegularExpression punctuation(QStringLiteral("[^\\w\\- ]"));
    QString anchor = heading.trimmed().toLower();
    anchor.remove(punctuation);
    anchor.replace(QLatin1Char(' '), QLatin1Char('-'));
    return anchor;
}

/** Whether the document's first heading carries its name: the text has been named since read. */
bool headingsNamed(const QTextDocument* document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().isEmpty())
            continue;
        return !QTextCursor(block).charFormat().anchorNames().isEmpty() ||
               !block.begin().fragment().charFormat().anchorNames().isEmpty();
    }
    return true;
}

void nameHeadings(QTextDocument* document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().isEmpty())
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({headingAnchor(block.text())});
        cursor.mergeCharFormat(anchor);
    }
    // Naming is no edit the user made.
    document->setModified(false);
}

} // namespace

QString installedGuidePath(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/doc/krv/guide.md"));
}

QString findGuide(const QString& programFolder) {
    for (const QString& path :
         {installedGuidePath(programFolder), QStringLiteral(KRV_SOURCE_DOCS "/guide.md")}) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

GuideWindow::GuideWindow(const QString& guideFile, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , mBrowser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(QStringLiteral("KRV User Guide"));

    mBrowser->setObjectName(QStringLiteral("guideText"));
    mBrowser->setAccessibleName(QStringLiteral("User guide"));
    mBrowser->setOpenExternalLinks(true);
    // Pictures and the other documents are named relative to the guide.
    mBrowser->setSearchPaths({QFileInfo(guideFile).absolutePath()});
    connect(mBrowser, &QTextBrowser::sourceChanged, this, &GuideWindow::nameHeadings);
    mBrowser->setSource(QUrl::fromLocalFile(QFileInfo(guideFile).absoluteFilePath()),
                        QTextDocument::MarkdownResource);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mBrowser);
    resize(780, 760);

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void GuideWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeOnScreen(this, parentWidget());
}

void GuideWindow::nameHeadings(const QUrl& source) {
    // Markdown gives headings no anchors of their own, so the links of a table of contents would
    // lead nowhere; each heading is named as GitHub names it, whenever the text was read anew.
    // A link within the same document may read it again (a link of the contents does), and the
    // browser has then looked for the place before the headings had their names.
    if (!krv::headingsNamed(mBrowser->document()))
        krv::nameHeadings(mBrowser->document());
    if (source.hasFragment())
        mBrowser->scrollToAnchor(source.fragment());
}

} // namespace krv
