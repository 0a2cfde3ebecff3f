// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace krv {

/**
 * The user guide built into the program (a Qt resource), with its pictures and the documents
 * it links to (the README, the file formats) around it as they lie in the source tree. The
 * program needs no installed document to show it.
 */
QUrl builtInGuide();

/**
 * A Markdown document, the user guide, with its pictures, in a window of its own that stays
 * open beside the editor. Links within the document and to the other documents beside it open
 * in the same window, links to web pages in the browser; a link that leads nowhere is shown as
 * plain text.
 */
class GuideWindow : public QWidget {
    Q_OBJECT

public:
    /** Shows the document at `document` (builtInGuide()); `parent` is the window it belongs to. */
    explicit GuideWindow(const QUrl& document, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return mBrowser; }

protected:
    /** Opens fully on the screen of the window it belongs to. */
    void showEvent(QShowEvent* event) override;

private:
    void prepareDocument(const QUrl& source);

    QTextBrowser* mBrowser;
};

} // namespace krv
