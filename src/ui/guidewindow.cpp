// SPDX-License-Identifier: GPL-2.0-or-later
#include "guidewindow.h"

#include "guidelinks.h"
#include "screenplacement.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

// The guide lives in a static library; nothing would pull its resource into the program unless
// asked.
static void initGuideResources() {
    Q_INIT_RESOURCE(guide);
}

namespace krv {

QUrl builtInGuide() {
    static const bool loaded = (initGuideResources(), true);
    Q_UNUSED(loaded);
    return QUrl(QStringLiteral("qrc:/krv/help/docs/guide.md"));
}

GuideWindow::GuideWindow(const QUrl& document, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , mBrowser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(tr("KRV User Guide"));

    mBrowser->setObjectName(QStringLiteral("guideText"));
    mBrowser->setAccessibleName(tr("User guide"));
    mBrowser->setOpenExternalLinks(true);
    connect(mBrowser, &QTextBrowser::sourceChanged, this, &GuideWindow::prepareDocument);
    mBrowser->setSource(document, QTextDocument::MarkdownResource);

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

void GuideWindow::prepareDocument(const QUrl& source) {
    // Markdown gives headings no anchors of their own, so the links of a table of contents would
    // lead nowhere; each heading is named as GitHub names it, whenever the text was read anew.
    // A link within the same document may read it again (a link of the contents does), and the
    // browser has then looked for the place before the headings had their names. A link to a
    // file the program does not hold is made plain text rather than open an empty page.
    QTextDocument* document = mBrowser->document();
    if (headingsUnnamed(document)) {
        nameHeadings(document);
        unlinkDeadEnds(document, source);
        // Neither is an edit the user made.
        document->setModified(false);
    }
    if (source.hasFragment())
        mBrowser->scrollToAnchor(source.fragment());
}

} // namespace krv
