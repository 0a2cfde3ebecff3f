// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QTextDocument;

namespace krv {

/**
 * The anchor GitHub gives a heading, which the documents' own links name: the text in lower
 * case, without punctuation, spaces made hyphens ("krv-levels for scripts" gives
 * "krv-levels-for-scripts").
 */
QString headingAnchor(const QString& heading);

/** Whether `document` has headings that do not carry their anchors yet: it was read anew. */
bool headingsUnnamed(const QTextDocument* document);

/** Names every heading of `document` with its anchor, so that links to it find it. */
void nameHeadings(QTextDocument* document);

/** The anchors the text of `document` carries. */
QStringList anchorNames(const QTextDocument* document);

/**
 * Whether the link `href` of `document`, read from `source`, leads somewhere the guide window
 * can go: a web page (http or https), a heading of `document`, or a file beside `source` (in
 * the program's resources or on disk) and, when the link names a heading, a Markdown document
 * that holds that heading.
 */
bool linkLeadsSomewhere(const QString& href, const QTextDocument* document, const QUrl& source);

/**
 * Turns every link of `document` (read from `source`) that leads nowhere into plain text, so
 * that the reader is never sent to an empty page. Returns the number of links changed.
 */
int unlinkDeadEnds(QTextDocument* document, const QUrl& source);

} // namespace krv
