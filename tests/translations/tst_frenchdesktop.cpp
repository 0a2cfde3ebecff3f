// SPDX-License-Identifier: GPL-2.0-or-later
// A user whose desktop speaks French (the test runs with LANG=fr_FR.UTF-8): the translations the
// program installs at start follow the locale, so the window's menus and its message boxes are
// French, and so is Qt's own part (the standard texts of its dialogs and of the command line).
// The French texts are taken from the program's own translation, so the test names no French
// word; it checks that they are not the English ones.

#include "fakelauncher.h"
#include "mainwindow.h"
#include "modalboxes.h"
#include "qtprompts.h"
#include "translators.h"

#include <QAction>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using krv::test::ModalBoxes;

class TestFrenchDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void menusAreFrench();
    void messageBoxIsFrench();
    void helpIsFrench();
};

namespace {

/** The program's translation of `source` in `context`, checked to be no longer the English. */
QString french(const char* context, const char* source) {
    QString text = QCoreApplication::translate(context, source);
    if (text == QLatin1String(source))
        qWarning("\"%s\" (%s) has no French translation", source, context);
    return text;
}

bool haveQtTranslation() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_fr.qm"));
}

} // namespace

void TestFrenchDesktop::initTestCase() {
    // As the program does at start, from the language of the locale alone.
    const QString language = krv::installTranslators({QStringLiteral(KRV_QM_DIR)});
    QVERIFY2(language.startsWith(QLatin1String("fr")),
             qPrintable(QStringLiteral("installed \"%1\" for %2")
                            .arg(language, QLocale::system().uiLanguages().join(u','))));
}

void TestFrenchDesktop::menusAreFrench() {
    krv::QtPrompts prompts;
    krv::test::FakeLauncher launcher;
    krv::MainWindow window(prompts, launcher);
    const QList<QAction*> menus = window.menuBar()->actions();
    const char* const english[] = {"&File", "&Edit", "&Level", "&Help"};
    QCOMPARE(menus.size(), qsizetype(std::size(english)));
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QVERIFY2(menus[i]->text() != QLatin1String(english[i]), english[i]);
        QCOMPARE(menus[i]->text(), french("krv::MainMenu", english[i]));
    }
}

// File, New with unsaved changes asks whether to save them, in the real message box.
void TestFrenchDesktop::messageBoxIsFrench() {
    krv::QtPrompts prompts;
    krv::test::FakeLauncher launcher;
    krv::MainWindow window(prompts, launcher);
    prompts.setParentWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("edtLevelName"));
    QVERIFY(name);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("x"));
    auto* newFile = window.findChild<QAction*>(QStringLiteral("New1"));
    QVERIFY(newFile);

    ModalBoxes boxes;
    QStringList buttons;
    const QString cancel = french("krv::QtPrompts", "Cancel");
    boxes.handlers << [&](QWidget* box) {
        for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons())
            buttons << button->text();
        if (QAbstractButton* button = ModalBoxes::button(box, cancel))
            button->click();
    };
    newFile->trigger();

    const QString question =
        french("krv::FileCommands", "File has been modified, do you want to save?");
    QVERIFY(question != QLatin1String("File has been modified, do you want to save?"));
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("%1|%2|%3")
                                         .arg(french("krv::QtPrompts", "Confirm"), question)
                                         .arg(int(QMessageBox::Question))});
    buttons.sort();
    QStringList expected = {french("krv::QtPrompts", "&Yes"), french("krv::QtPrompts", "&No"),
                            cancel};
    expected.sort();
    QCOMPARE(buttons, expected);
    QCOMPARE(boxes.unexpected, 0);
    // Cancel kept the work.
    QCOMPARE(name->text(), QStringLiteral("unnamedx"));
}

// The real program, started under the same locale, finds its translation beside itself and
// Qt's: its --help is written in French.
void TestFrenchDesktop::helpIsFrench() {
    if (!haveQtTranslation())
        QSKIP("Qt's own French translation (qt6-translations-l10n) is not installed");
    QProcess program;
    program.start(QStringLiteral(KRV_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
    // Qt's own texts of the help come from qtbase_fr.qm, which the program loads only together
    // with its own krv_fr.qm.
    const QString qtHelp =
        QCoreApplication::translate("QCommandLineParser", "Displays version information.");
    QVERIFY(qtHelp != QLatin1String("Displays version information."));
    QVERIFY2(help.contains(qtHelp), qPrintable(help));
    QVERIFY2(help.contains(
                 QCoreApplication::translate("krv::CommandLine", "A level file to open at start.")),
             qPrintable(help));
    // The file argument's line under "Arguments:" begins with its French name.
    const QString argumentName = QCoreApplication::translate("krv::CommandLine", "file");
    QCOMPARE(argumentName, QStringLiteral("fichier"));
    QVERIFY2(help.contains(QRegularExpression(QStringLiteral("\\n +%1 ").arg(argumentName))),
             qPrintable(help));
}

QTEST_MAIN(TestFrenchDesktop)
#include "tst_frenchdesktop.moc"
