// SPDX-License-Identifier: GPL-2.0-or-later
// The fixed layout of the window and of the About box in every language the program is translated
// into: with the language's translation loaded, as the program loads it at start, every caption
// can be read whole in the place its control has, measured with the control's own font, and no
// control leaves its place or covers another.

#include "aboutdialog.h"
#include "layoutchecks.h"
#include "windowfixture.h"

#include <QMenuBar>
#include <QTest>
#include <QTranslator>

using krv::test::EditorWindows;

class TestTranslatedWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutHoldsTranslated_data();
    void layoutHoldsTranslated();
};

namespace {

/** What the layout checks find wrong in `area`: cut captions, controls outside, overlaps. */
QStringList layoutProblems(const QWidget* area) {
    QStringList problems;
    for (const QString& name : krv::test::cutCaptions(area))
        problems << QStringLiteral("%1 is cut").arg(name);
    for (const QString& name : krv::test::controlsOutside(area))
        problems << QStringLiteral("%1 leaves its parent").arg(name);
    for (const QString& pair : krv::test::overlappingControls(area))
        problems << QStringLiteral("%1 overlap").arg(pair);
    return problems;
}

} // namespace

void TestTranslatedWindow::layoutHoldsTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("German") << QStringLiteral("de");
}

void TestTranslatedWindow::layoutHoldsTranslated() {
    QFETCH(QString, language);
    // Taken out again when it goes, so that each language is measured alone.
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral("krv_") + language, QStringLiteral(KRV_QM_DIR)),
             qPrintable(QStringLiteral("no krv_%1.qm in " KRV_QM_DIR).arg(language)));
    if (translator.isEmpty())
        QSKIP(qPrintable(QStringLiteral("krv_%1.qm holds no translation yet").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    EditorWindows w;
    // The window is really translated: its first menu carries the translation's title.
    const QList<QAction*> menus = w.window.menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus.first()->text(), QCoreApplication::translate("krv::MainMenu", "&File"));
    if (const char* reason = krv::test::noFontToMeasureWith())
        QSKIP(reason);

    const QStringList inWindow = layoutProblems(w.client());
    QVERIFY2(inWindow.isEmpty(), qPrintable(inWindow.join(QStringLiteral(", "))));
    krv::AboutDialog box;
    const QStringList inAboutBox = layoutProblems(&box);
    QVERIFY2(inAboutBox.isEmpty(), qPrintable(inAboutBox.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestTranslatedWindow)
#include "tst_translatedwindow.moc"
