// SPDX-License-Identifier: GPL-2.0-or-later
#include "guidelinks.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace krv {

namespace {

/** The heading blocks of `document`, first to last. */
QList<QTextBlock> headings(const QTextDocument* document) {
    QList<QTextBlock> found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // An empty heading has no text to carry a name. Leaving it out also means that
        // headingsUnnamed() finds a fragment at the start of the first heading.
        if (block.blockFormat().headingLevel() > 0 && !block.text().isEmpty())
            found.append(block);
    }
    return found;
}

/**
 * The file a resolved link names: a resource path for a qrc: link, the local path for a file:
 * link, and nothing for any other kind of link.
 */
QString fileOf(const QUrl& url) {
    // The path of "qrc:/guide/a.md" becomes ":/guide/a.md", the form in which QFile and QFileInfo
    // reach resources.
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

bool isMarkdown(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("md") || suffix == QLatin1String("markdown");
}

/** The anchors of the headings of the Markdown document in `file`, read as the window reads it. */
QStringList headingAnchorsOfFile(const QString& file) {
    QFile markdown(file);
    // A file that can't be read has no anchors, so a link to a heading in it counts as a dead end.
    if (!markdown.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(markdown.readAll()));
    QStringList anchors;
    for (const QTextBlock& block : headings(&document))
        anchors.append(headingAnchor(block.text()));
    return anchors;
}

} // namespace

// Spaces are replaced one for one after the punctuation is gone, so "Load & Save" becomes "load
// save" and then "load--save". nameHeadings() and headingAnchorsOfFile() both rely on this rule,
// so a change here changes the names on both sides of a link.
QString headingAnchor(const QString& heading) {
    static const QRegularExpression punctuation(QStringLiteral("[^\\w\\- ]"));
    QString anchor = heading.trimmed().toLower();
    anchor.remove(punctuation);
    anchor.replace(QLatin1Char(' '), QLatin1Char('-'));
    return anchor;
}

// Judges by the first heading alone, looking at the format at its start and at that of its first
// fragment. A document without headings counts as unnamed.
bool headingsUnnamed(const QTextDocument* document) {
    const QList<QTextBlock> found = headings(document);
    if (found.isEmpty())
        return true;
    const QTextBlock& first = found.first();
    return QTextCursor(first).charFormat().anchorNames().isEmpty() &&
           first.begin().fragment().charFormat().anchorNames().isEmpty();
}

void nameHeadings(QTextDocument* document) {
    for (const QTextBlock& block : headings(document)) {
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({headingAnchor(block.text())});
        // Merging adds the name and leaves the heading's other formatting, such as its size and
        // weight, in place.
        cursor.mergeCharFormat(anchor);
    }
}

// A name appears once per fragment that carries it, so a heading with one bold word may list its
// name several times.
QStringList anchorNames(const QTextDocument* document) {
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names << it.fragment().charFormat().anchorNames();
    }
    return names;
}

bool linkLeadsSomewhere(const QString& href, const QTextDocument* document, const QUrl& source) {
    const QUrl link(href);
    if (!link.isValid())
        return false;
    // From "qrc:/guide/a.md", the link "b.md#top" becomes "qrc:/guide/b.md#top", while "#top"
    // stays on a.md. A web link needs just a host here; nothing is fetched.
    const QUrl target = source.resolved(link);
    if (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https"))
        return !target.host().isEmpty();

    const QUrl page = target.adjusted(QUrl::RemoveFragment);
    // Links within the page are looked up in the loaded document, not in its file, so its headings
    // must have been named before this check.
    if (page == source.adjusted(QUrl::RemoveFragment))
        return !target.hasFragment() || anchorNames(document).contains(target.fragment());

    const QString file = fileOf(page);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    if (!target.hasFragment())
        return true;
    // The other page is parsed anew and its anchors worked out from its headings. A fragment on a
    // file that isn't Markdown is refused.
    return isMarkdown(file) && headingAnchorsOfFile(file).contains(target.fragment());
}

// Collects the dead fragments first and then strips their link formatting, leaving the text
// itself. The result counts fragments, not links: a dead link with a bold word in its middle
// counts as three.
int unlinkDeadEnds(QTextDocument* document, const QUrl& source) {
    struct Span {
        int position;
        int length;
        QTextCharFormat format;
    };
    QList<Span> dead;
    // Remembers the answer for each href, since checking a link to another page may mean reading
    // and parsing a whole file.
    QHash<QString, bool> leadsSomewhere;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString href = format.anchorHref();
            if (!format.isAnchor() || href.isEmpty())
                continue;
            auto known = leadsSomewhere.constFind(href);
            if (known == leadsSomewhere.cend())
                known = leadsSomewhere.insert(href, linkLeadsSomewhere(href, document, source));
            if (!known.value())
                dead.append({fragment.position(), fragment.length(), format});
        }
    }
    // Changed only after the walk, which a change of the text would cut short.
    for (const Span& span : dead) {
        // Changing formats moves no characters, so the positions noted during the walk still hold
        // for the later spans.
        QTextCursor cursor(document);
        cursor.setPosition(span.position);
        cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
        QTextCharFormat plain = span.format;
        // A heading's own name stays, for the links that lead to it.
        plain.setAnchor(!plain.anchorNames().isEmpty());
        for (const int property :
             {int(QTextFormat::AnchorHref), int(QTextFormat::ForegroundBrush),
              int(QTextFormat::TextUnderlineStyle), int(QTextFormat::TextToolTip)})
            plain.clearProperty(property);
        // Set rather than merged, because a merge can't take away the properties cleared above.
        cursor.setCharFormat(plain);
    }
    return int(dead.size());
}

} // namespace krv
