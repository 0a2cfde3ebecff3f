// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace krv {

/**
 * Where the user guide (guide.md, its pictures beside it in images/) is for the program in
 * `programFolder`: installed, it is ../share/doc/krv/guide.md from the program's folder; a
 * program that is not installed shows the guide of the source tree it was built from. Empty when
 * neither exists.
 */
QString findGuide(const QString& programFolder);

/** Where the installed program keeps its user guide, whether it is there or not. */
QString installedGuidePath(const QString& programFolder);

/**
 * The user guide, read from its Markdown file with its pictures, in a window of its own that
 * stays open beside the editor. Links within the guide and to the other documents beside it
 * open in the same window; links to web pages open in the browser.
 */
class GuideWindow : public QWidget {
    Q_OBJECT

public:
    /** Shows the guide in `guideFile`; `parent` is the window it belongs to. */
    explicit GuideWindow(const QString& guideFile, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return mBrowser; }

protected:
    /** Opens fully on the screen of the window it belongs to. */
    void showEvent(QShowEvent* event) override;

private:
    void nameHeadings(const QUrl& source);

    QTextBrowser* mBrowser;
};

} // namespace krv
