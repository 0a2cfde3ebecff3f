// SPDX-License-Identifier: GPL-2.0-or-later
// Which language the program installs at start for the languages the user's locale lists: a
// probe process installs the translators under each, as the program does.

#include <QProcess>
#include <QTest>

// Runs a probe process once per data row, with the row's locale variables in its environment, and
// compares the two lines it prints with the language and the plural text the row expects. Setting
// the variables for the child alone leaves the test's own environment unchanged from row to row.
class TestLanguageChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstLanguageWithAFile_data();
    void firstLanguageWithAFile();
};

void TestLanguageChoice::firstLanguageWithAFile_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("languageList"); // LANGUAGE, the user's languages in order
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("counted"); // the "%n levels" text for 2
    const QString french = QStringLiteral("2 niveaux");
    const QString english = QStringLiteral("2 levels");
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "fr_FR:fr"
                            << "fr" << french;
    QTest::newRow("French of Canada, by its language") << "fr_CA.UTF-8"
                                                       << "fr_CA"
                                                       << "fr" << french;
    // The German text differs from the English one only in its capital L, so the comparison must
    // stay case-sensitive.
    QTest::newRow("German before French") << "de_AT.UTF-8"
                                          << "de_AT:fr"
                                          << "de" << QStringLiteral("2 Levels");
    QTest::newRow("no file for Spanish, French next") << "es_ES.UTF-8"
                                                      << "es_ES:es:fr"
                                                      << "fr" << french;
    // French stands second in this list, yet nothing may be installed: English comes first and is
    // the language of the source texts.
    QTest::newRow("English ends the search") << "en_GB.UTF-8"
                                             << "en_GB:fr"
                                             << "" << english;
    QTest::newRow("no file at all") << "es_ES.UTF-8"
                                    << "es_ES:it"
                                    << "" << english;
    QTest::newRow("C locale") << "C"
                              << ""
                              << "" << english;
}

void TestLanguageChoice::firstLanguageWithAFile() {
#ifdef Q_OS_WIN
    QSKIP("Windows takes the user's languages from its settings, not from the environment");
#else
    QFETCH(QString, lang);
    QFETCH(QString, languageList);
    QFETCH(QString, installed);
    QFETCH(QString, counted);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), lang);
    // LC_ALL outranks LANG and the other LC_ variables, so a value inherited from the machine
    // running the test cannot decide the result.
    environment.insert(QStringLiteral("LC_ALL"), lang);
    // An inherited LANGUAGE would otherwise reach the probe in the "C locale" row, whose list is
    // empty.
    if (languageList.isEmpty())
        environment.remove(QStringLiteral("LANGUAGE"));
    else
        environment.insert(QStringLiteral("LANGUAGE"), languageList);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(KRV_LANGUAGE_PROBE), QStringList());
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    // Two lines, each ended by a line break, split into three parts: "fr\n2 niveaux\n" gives "fr",
    // "2 niveaux" and "". The size is checked first because at() needs a valid index.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), installed);
    QCOMPARE(lines.at(1), counted);
#endif
}

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
