// SPDX-License-Identifier: GPL-2.0-or-later
// The editor started as a user starts it, up to its window on the screen: what it has loaded and
// made by then. Whatever the first window does not need is left for later, since it adds to the
// time and memory the start takes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestStartUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsOnlyWhatTheWindowNeeds();
    void opensWhollyOnTheScreen_data();
    void opensWhollyOnTheScreen();
    void desktopEntryOpensAsLoadDoes_data();
    void desktopEntryOpensAsLoadDoes();
    void opensFileNamedInAnyLetters_data();
    void opensFileNamedInAnyLetters();
};

namespace {

/** Why the start probe cannot be loaded into the editor here; null where it can. */
#ifdef Q_OS_WIN
constexpr const char* noStartProbe = "the start probe is preloaded and reads /proc, which Windows "
                                     "has not";
#else
constexpr const char* noStartProbe = nullptr;
#endif

/**
 * The probe's lines from the editor started with `settings` added to its environment and
 * `arguments` on its command line.
 */
QStringList startEditor(const QList<QPair<QString, QString>>& settings = {},
                        const QStringList& arguments = {}) {
    QTemporaryDir home;
    if (!home.isValid())
        return {};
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
    for (const auto& setting : settings)
        environment.insert(setting.first, setting.second);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KRV_PROGRAM), arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput())
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.contains(QStringLiteral("shown")))
        qWarning("%s", qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
    return lines;
}

/**
 * The lines of the window probe from the editor started on the offscreen platform with
 * `arguments` on its command line. The platform and the probe are chosen on the command line,
 * which reaches a program run under Wine, as Qt's variables do not.
 */
QStringList startWithWindowProbe(const QStringList& arguments) {
    QTemporaryDir home;
    if (!home.isValid())
        return {};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KRV_PROGRAM),
                  QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                              QStringLiteral("-plugin"), QStringLiteral("krvwindowprobe")} +
                      arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput())
                            .remove(QLatin1Char('\r'))
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.contains(QStringLiteral("shown")))
        qWarning("%s", qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
    return lines;
}

} // namespace

void TestStartUp::loadsOnlyWhatTheWindowNeeds() {
    if (noStartProbe)
        QSKIP(noStartProbe);
    const QStringList lines = startEditor();
    QVERIFY(lines.contains(QStringLiteral("shown")));

    QStringList plugins;
    QStringList fonts;
    QStringList windows;
    QStringList threads;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("plugin ")))
            plugins << line.mid(7);
        else if (line.startsWith(QStringLiteral("font ")))
            fonts << line.mid(5);
        else if (line.startsWith(QStringLiteral("window ")))
            windows << line.mid(7);
        else if (line.startsWith(QStringLiteral("thread ")))
            threads << line.mid(7);
    }
    // The platform plugin is there, which shows the listing sees plugins at all.
    QVERIFY2(!plugins.filter(QStringLiteral("/platforms/")).isEmpty(),
             qPrintable(plugins.join(' ')));
    // Only the window's own pictures were read, each in the format it is known to be, so no image
    // format plugin was loaded to guess their format.
    QCOMPARE(plugins.filter(QStringLiteral("/imageformats/")), QStringList{});
    // The window shows its text in one font, and no other was loaded for it: a second one costs
    // a good part of the start.
    QVERIFY2(fonts.size() == 1, qPrintable(fonts.join(' ')));
    QVERIFY2(windows.contains(QStringLiteral("frmMain")), qPrintable(windows.join(' ')));
    // The About box is made when it is first asked for.
    QVERIFY2(!windows.contains(QStringLiteral("AboutBox")), qPrintable(windows.join(' ')));
    // The thread that writes the recovery copies starts with the first copy, after a change; the
    // list names the main thread at least, which shows it sees the threads.
    QVERIFY2(!threads.isEmpty(), "no thread listed");
    QVERIFY2(!threads.contains(QStringLiteral("recovery copy")), qPrintable(threads.join(' ')));
}

void TestStartUp::opensWhollyOnTheScreen_data() {
    QTest::addColumn<QString>("scale");
    QTest::newRow("scale 1") << QStringLiteral("1");
    // The offscreen screen (800 x 600 pixels) is then smaller than the window.
    QTest::newRow("scale 2") << QStringLiteral("2");
}

void TestStartUp::opensWhollyOnTheScreen() {
    if (noStartProbe)
        QSKIP(noStartProbe);
    QFETCH(QString, scale);
    const QStringList lines = startEditor({{QStringLiteral("QT_SCALE_FACTOR"), scale}});
    QVERIFY(lines.contains(QStringLiteral("shown")));
    const QStringList placed = lines.filter(QStringLiteral("placed frmMain "));
    QCOMPARE(placed.size(), 1);
    const QStringList words = placed.constFirst().split(QLatin1Char(' '));
    QCOMPARE(words.size(), 11);
    const QRect frame(words[2].toInt(), words[3].toInt(), words[4].toInt(), words[5].toInt());
    const QRect area(words[7].toInt(), words[8].toInt(), words[9].toInt(), words[10].toInt());
    // A window larger than the screen keeps its top left corner, with the title bar, on it.
    const bool fits = frame.left() >= area.left() && frame.top() >= area.top() &&
                      (frame.right() <= area.right() || frame.width() > area.width()) &&
                      (frame.bottom() <= area.bottom() || frame.height() > area.height());
    QVERIFY2(fits, qPrintable(placed.first()));
}

void TestStartUp::desktopEntryOpensAsLoadDoes_data() {
    QTest::addColumn<bool>("fromDesktop");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("modified");
    QTest::addColumn<QString>("message");
    QTest::newRow("the desktop entry's command") << true << "named"
                                                 << "Up To Date"
                                                 << "Level castle.z80 loaded";
    // Typed on a command line, the file is read as a new level set: unsaved, without a name.
    QTest::newRow("krv FILE typed") << false << ""
                                    << "Modified"
                                    << "level added";
}

// The file manager runs the desktop entry's command with the file chosen: the editor opens it as
// Load does, named and up to date.
void TestStartUp::desktopEntryOpensAsLoadDoes() {
    if (noStartProbe)
        QSKIP(noStartProbe);
    QFETCH(bool, fromDesktop);
    QFETCH(QString, file);
    QFETCH(QString, modified);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString castle = dir.filePath(QStringLiteral("castle.z80"));
    QVERIFY(QFile::copy(QStringLiteral(KRV_TEST_DATA "/three-levels.z80"), castle));
    QStringList command = {QStringLiteral("krv"), QStringLiteral("%F")};
    if (fromDesktop) {
        QFile entry(QStringLiteral(KRV_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList exec = QString::fromUtf8(entry.readAll())
                                     .split(QLatin1Char('\n'))
                                     .filter(QRegularExpression(QStringLiteral("^Exec=")));
        QCOMPARE(exec.size(), 1);
        command = exec.first().mid(5).split(QLatin1Char(' '));
    }
    QCOMPARE(command.first(), QStringLiteral("krv"));
    QStringList arguments = command.mid(1);
    arguments.replaceInStrings(QStringLiteral("%F"), castle);
    arguments.replaceInStrings(QStringLiteral("%f"), castle);

    const QStringList lines = startEditor({}, arguments);
    QVERIFY(lines.contains(QStringLiteral("shown")));
    const QString shownFile = file.isEmpty() ? QString() : castle;
    QVERIFY2(lines.contains(QStringLiteral("file frmMain ") + shownFile),
             qPrintable(lines.filter(QStringLiteral("file ")).join(u'|')));
    QVERIFY(lines.contains(QStringLiteral("panel0 ") + modified));
    QVERIFY(lines.contains(QStringLiteral("panel1 ") + message));
}

void TestStartUp::opensFileNamedInAnyLetters_data() {
    QTest::addColumn<QString>("name");
    // Letters outside the ANSI code page of a western Windows, whose 8-bit arguments show them
    // as "?", and one inside it.
    QTest::newRow("Cyrillic") << QStringLiteral("ж.z80");
    QTest::newRow("Chinese") << QStringLiteral("关卡.z80");
    QTest::newRow("Latin-1") << QStringLiteral("é.z80");
}

// The file named on the command line is the one opened, whatever letters its name has.
void TestStartUp::opensFileNamedInAnyLetters() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral(KRV_TEST_DATA "/three-levels.z80"), path));

    const QStringList lines =
        startWithWindowProbe({QStringLiteral("--open"), QDir::toNativeSeparators(path)});
    QVERIFY(lines.contains(QStringLiteral("shown")));
    QVERIFY2(lines.contains(QStringLiteral("panel1 Level %1 loaded").arg(name)),
             qPrintable(lines.join(u'|')));
    QVERIFY(lines.contains(QStringLiteral("panel0 Up To Date")));
    const QStringList files = lines.filter(QStringLiteral("file frmMain "));
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(files.first().mid(13)), QFileInfo(path));
}

QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startup.moc"
