// SPDX-License-Identifier: GPL-2.0-or-later
// The editor started as a user starts it, up to its window on the screen: what it has loaded and
// made by then. Whatever the first window does not need is left for later, since it adds to the
// time and memory the start takes.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestStartUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsOnlyWhatTheWindowNeeds();
};

void TestStartUp::loadsOnlyWhatTheWindowNeeds() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KRV_START_PROBE));
    // The probe comes before the sanitizers' runtime, which they would otherwise refuse.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
    // No settings, recent files or recovery copies of the user's: the main window comes first.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KRV_PROGRAM), QStringList{});
    if (!process.waitForFinished(120000))
        process.kill();
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("shown")),
             qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));

    QStringList plugins;
    QStringList windows;
    QStringList threads;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("plugin ")))
            plugins << line.mid(7);
        else if (line.startsWith(QStringLiteral("window ")))
            windows << line.mid(7);
        else if (line.startsWith(QStringLiteral("thread ")))
            threads << line.mid(7);
    }
    // The platform plugin is there, which shows the listing sees plugins at all.
    QVERIFY2(!plugins.filter(QStringLiteral("/platforms/")).isEmpty(),
             qPrintable(plugins.join(' ')));
    // Only the window's own pictures were read, each as the PNG it is, so no image format plugin
    // was loaded to guess their format.
    QCOMPARE(plugins.filter(QStringLiteral("/imageformats/")), QStringList{});
    QVERIFY2(windows.contains(QStringLiteral("frmMain")), qPrintable(windows.join(' ')));
    // The About box is made when it is first asked for.
    QVERIFY2(!windows.contains(QStringLiteral("AboutBox")), qPrintable(windows.join(' ')));
    // The thread that writes the recovery copies starts with the first copy, after a change; the
    // list names the main thread at least, which shows it sees the threads.
    QVERIFY2(!threads.isEmpty(), "no thread listed");
    QVERIFY2(!threads.contains(QStringLiteral("recovery copy")), qPrintable(threads.join(' ')));
}

QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startup.moc"
