// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/recoveryfolder.h"
#include "commands/systemlauncher.h"
#include "commands/usersettings.h"
#include "commandsetup.h"
#include "fakebuild.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "temphome.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace krv;
using krv::test::CommandSetup;
using krv::test::FakeBuild;
using krv::test::readBytes;
using krv::test::writeBytes;

namespace {

const QString firstSaveDialog = QStringLiteral("save: qkrvXXXX.z80");
// Whether two ways of writing a path are told apart by letter case, as the file system does.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif

// What to put into the folder, after the address.
QString setUpText(const QString& folder) {
    return QStringLiteral("\r\n\r\nPut DevPac83's zasm.bat with its other files, and TASM's "
                          "tasm.exe, into %1; File, Open Build Tools Folder opens it.")
        .arg(folder);
}

QString devPacWarning(const QString& folder, const QString& page) {
    // Only this first piece goes through arg. The page and the set-up text are joined on
    // afterwards, so a percent sign in them is not taken for a place marker.
    return QStringLiteral("warn: DevPac83 not found in %1\r\n"
                          "if you need DevPac83 you can get it at ")
               .arg(folder) +
           page + setUpText(folder);
}

QString tasmWarning(const QString& folder, const QString& page) {
    // The folder appears twice, here and in the set-up text, so a row that passes a marker such as
    // <app> needs both places filled in.
    return QStringLiteral("warn: Tasm not found in %1\r\n"
                          "if you need Tasm you can get it at ")
               .arg(folder) +
           page + setUpText(folder);
}

} // namespace

class TestSaveCompile : public QObject {
    Q_OBJECT

public:
    // The build tools folder is the user's own unless the program's folder holds the tools: a
    // home of the test's own holds it and the folder chosen in the settings.
    static void initMain() { mHome = krv::test::useTemporaryHome(); }

private Q_SLOTS:
    // QtTest calls init and cleanup around each row of a data table, not once for a test function,
    // so a row starts without the files and settings of the row before.
    void init();
    void cleanup();

    void missingTools_data();
    void missingTools();
    void copiesALevelFileFromElsewhere_data();
    void copiesALevelFileFromElsewhere();
    void noCopyWhenInAppDir_data();
    void noCopyWhenInAppDir();
    void baseNameEndsBeforeTheFirstDot_data();
    void baseNameEndsBeforeTheFirstDot();
    void refusedNamesWriteNothing_data();
    void refusedNamesWriteNothing();
    void stopsQuietlyWhenNothingWasSaved_data();
    void stopsQuietlyWhenNothingWasSaved();
    void failedSaveStopsTheCommand();
    void failedCopyStopsTheBuild();
    void unstartableBuildIsReported();
    void toolsInTheUsersFolder();
    void userFoldersAreThePlatformsOwn();
    void startsTheRealBuild_data();
    void startsTheRealBuild();
    void chosenFolderComesFirst();
    void chooseBuildToolsFolder_data();
    void chooseBuildToolsFolder();

private:
    /** A Save & Compile setup: AppDir `app` with the tools asked for, level files in `levels`. */
    void makeCommands(const QString& appDir, bool zasm = true, bool tasm = true);
    // A slash at the end of the name is kept, which is how the tests pass AppDir: "app/" gives the
    // root folder followed by /app/.
    QString path(const QString& name) const { return mRoot + u'/' + name; }
    QStringList appDirFiles() const {
        // Folders are listed along with files, so a stray folder shows up too. QDir sorts by name
        // unless told otherwise, which lets the tests compare the whole list.
        return QDir(path(QStringLiteral("app")))
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    /** Paints a cell, so that what is saved is not a new level set. */
    void edit() { mSetup.document->paintCells({10}, CellKind::Lock, EditKind::Paint); }

    /** Puts the two tools into `folder`, making it. */
    static bool putTools(const QString& folder) {
        // The folder has to be there before the files can be written, and the first step that
        // fails ends the chain with false. mkpath also succeeds for a folder that already exists.
        return QDir().mkpath(folder) &&
               writeBytes(QDir(folder).filePath(QStringLiteral("zasm.bat")), "@echo off\r\n") &&
               writeBytes(QDir(folder).filePath(QStringLiteral("tasm.exe")), "MZ");
    }

    // Static because QtTest calls initMain before it creates the test object.
    static inline QString mHome;
    // Held by pointer so that init can make a new folder for each row and cleanup can delete it at
    // once.
    std::unique_ptr<QTemporaryDir> mDir;
    QString mRoot;
    QString mOldCurrent;
    CommandSetup mSetup;
};

void TestSaveCompile::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRoot = QFileInfo(mDir->path()).canonicalFilePath();
    QVERIFY(QDir(mRoot).mkdir(QStringLiteral("app")));
    QVERIFY(QDir(mRoot).mkdir(QStringLiteral("levels")));
    mOldCurrent = QDir::currentPath();
    UserSettings::setChosenBuildToolsFolder(QString());
    QVERIFY(QDir(BuildCommands::userBuildToolsFolder()).removeRecursively());
}

void TestSaveCompile::cleanup() {
    // One row makes mRoot the current folder. It has to be left before mDir is deleted, since
    // Windows does not remove the current folder of a running process.
    QDir::setCurrent(mOldCurrent);
    VERIFY_ANSWERS_USED(mSetup);
    // The setup is dropped while the files it worked on are still there; the folder goes last.
    mSetup.reset();
    mDir.reset();
}

// The tools are put into app whatever appDir says, because appDir may be only another spelling of
// that folder, such as link/ or levels/./../app/.
void TestSaveCompile::makeCommands(const QString& appDir, bool zasm, bool tasm) {
    if (zasm)
        QVERIFY(writeBytes(path(QStringLiteral("app/zasm.bat")), "@echo off\r\n"));
    if (tasm)
        QVERIFY(writeBytes(path(QStringLiteral("app/tasm.exe")), "MZ"));
    mSetup.make(appDir);
}

void TestSaveCompile::missingTools_data() {
    QTest::addColumn<bool>("zasm");
    QTest::addColumn<bool>("tasm");
    QTest::addColumn<QString>("page"); // the download page set, or empty for the default
    QTest::addColumn<QString>("warning");

    const QString page = BuildCommands::defaultDownloadPage;
    const QString own = QStringLiteral("https://example.org/krv/tools.html");
    // Without zasm.bat the program's folder is not the tools folder: the user's own is.
    const QString user = QDir::toNativeSeparators(BuildCommands::userBuildToolsFolder());
    const QString app = QStringLiteral("<app>"); // the program's folder, as the system writes it
    QTest::newRow("both missing") << false << false << QString() << devPacWarning(user, page);
    QTest::newRow("only TASM present") << false << true << QString() << devPacWarning(user, page);
    QTest::newRow("only DevPac83 present") << true << false << QString() << tasmWarning(app, page);
    QTest::newRow("own page, no DevPac83") << false << false << own << devPacWarning(user, own);
    QTest::newRow("own page, no TASM") << true << false << own << tasmWarning(app, own);
    QTest::newRow("both present") << true << true << QString() << QString();
}

void TestSaveCompile::missingTools() {
    QFETCH(bool, zasm);
    QFETCH(bool, tasm);
    QFETCH(QString, page);
    QFETCH(QString, warning);

    QVERIFY(BuildCommands::defaultDownloadPage.startsWith(QStringLiteral("https://")));
    makeCommands(path(QStringLiteral("app/")), zasm, tasm);
    if (!page.isEmpty())
        VERIFY_NO_ERROR(mSetup.build->setDownloadPage(page));
    const QString file = path(QStringLiteral("levels/castle.z80"));
    edit();
    mSetup.prompts.fileAnswers = {file};

    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());

    QStringList asked{firstSaveDialog};
    if (!warning.isEmpty())
        asked << QString(warning).replace(QStringLiteral("<app>"),
                                          QDir::toNativeSeparators(path(QStringLiteral("app"))));
    QCOMPARE(mSetup.prompts.asked, asked);
    // The user's folder is the test's own, never the real user's.
    QVERIFY(BuildCommands::userBuildToolsFolder().startsWith(mHome + u'/', pathCase));
    // The folder the warning names is there to put the tools in.
    if (!warning.isEmpty())
        QVERIFY(
            QFileInfo(zasm ? path(QStringLiteral("app")) : BuildCommands::userBuildToolsFolder())
                .isDir());
    // The save comes first and stands whatever the checks find.
    QCOMPARE(mSetup.document->levelFile(), file);
    QVERIFY(!mSetup.document->isModified());
    QCOMPARE(readBytes(file), formatLevelText(mSetup.document->levelSet()));
    const bool built = warning.isEmpty();
    QCOMPARE(mSetup.launcher.calls.size(), built ? 1 : 0);
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("app/castle.z80"))), built);
}

void TestSaveCompile::copiesALevelFileFromElsewhere_data() {
    QTest::addColumn<QString>("levels");   // the folder of the level file
    QTest::addColumn<QByteArray>("older"); // a copy in AppDir from before, if not empty

    QTest::newRow("first copy") << QStringLiteral("levels") << QByteArray();
    // The old copy has to be replaced whole: any x bytes left behind the new text would make the
    // comparison of the copy fail.
    QTest::newRow("older copy replaced") << QStringLiteral("levels") << QByteArray(20000, 'x');
    // Only where letter case tells folders apart; a folder "App" beside "app".
    QTest::newRow("folder named as AppDir in other case") << QStringLiteral("App") << QByteArray();
}

void TestSaveCompile::copiesALevelFileFromElsewhere() {
    QFETCH(QString, levels);
    QFETCH(QByteArray, older);

    if (levels != QStringLiteral("levels") && QFileInfo::exists(path(QStringLiteral("APP"))))
        QSKIP("this file system does not tell letter cases apart");
    if (!QFileInfo::exists(path(levels)) && !QDir(mRoot).mkdir(levels))
        QFAIL("cannot make the level folder");
    makeCommands(path(QStringLiteral("app/")));
    const QString copy = path(QStringLiteral("app/castle.z80"));
    if (!older.isEmpty())
        QVERIFY(writeBytes(copy, older));
    const QString file = path(levels + QStringLiteral("/castle.z80"));
    edit();
    mSetup.prompts.fileAnswers = {file};

    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());

    QCOMPARE(mSetup.prompts.asked, QStringList{firstSaveDialog});
    const QByteArray text = formatLevelText(mSetup.document->levelSet());
    QCOMPARE(readBytes(file), text);
    QCOMPARE(readBytes(copy), text);
    QCOMPARE(appDirFiles(), (QStringList{QStringLiteral("castle.z80"), QStringLiteral("tasm.exe"),
                                         QStringLiteral("zasm.bat")}));
    QCOMPARE(mSetup.launcher.calls.size(), 1);
    QCOMPARE(mSetup.launcher.calls.first().appDir, path(QStringLiteral("app/")));
    QCOMPARE(mSetup.launcher.calls.first().baseName, QStringLiteral("castle"));
}

void TestSaveCompile::noCopyWhenInAppDir_data() {
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QString>("levelFile"); // relative ones from the root folder

    const QString file = QStringLiteral("app/castle.z80");
    QTest::newRow("same path") << QStringLiteral("app/") << file;
    // The star marks a level file to be given relative to the current folder. The test strips it,
    // so "*app/castle.z80" is answered as "app/castle.z80".
    QTest::newRow("relative level file") << QStringLiteral("app/") << QStringLiteral("*") + file;
    QTest::newRow("level file with a detour")
        << QStringLiteral("app/") << QStringLiteral("levels/../app/castle.z80");
    QTest::newRow("AppDir with a detour") << QStringLiteral("levels/./../app/") << file;
    QTest::newRow("level file through a link")
        << QStringLiteral("app/") << QStringLiteral("link/castle.z80");
    QTest::newRow("AppDir through a link") << QStringLiteral("link/") << file;
}

void TestSaveCompile::noCopyWhenInAppDir() {
    QFETCH(QString, appDir);
    QFETCH(QString, levelFile);

    if (appDir.startsWith(QStringLiteral("link")) || levelFile.startsWith(QStringLiteral("link"))) {
#ifdef Q_OS_WIN
        QSKIP("folder links need rights that a test does not have on Windows");
#endif
        QVERIFY(QFile::link(path(QStringLiteral("app")), path(QStringLiteral("link"))));
    }
    if (levelFile.startsWith(u'*')) {
        QVERIFY(QDir::setCurrent(mRoot));
        levelFile = levelFile.mid(1);
    } else {
        levelFile = path(levelFile);
    }
    makeCommands(path(appDir));
    edit();
    mSetup.prompts.fileAnswers = {levelFile};

    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());

    QCOMPARE(mSetup.prompts.asked, QStringList{firstSaveDialog});
    // A copy of the file onto itself would have emptied it, or failed.
    QCOMPARE(readBytes(path(QStringLiteral("app/castle.z80"))),
             formatLevelText(mSetup.document->levelSet()));
    QCOMPARE(appDirFiles(), (QStringList{QStringLiteral("castle.z80"), QStringLiteral("tasm.exe"),
                                         QStringLiteral("zasm.bat")}));
    QCOMPARE(mSetup.launcher.calls.size(), 1);
    QCOMPARE(mSetup.launcher.calls.first().appDir, QDir::cleanPath(path(appDir)) + u'/');
    QCOMPARE(mSetup.launcher.calls.first().baseName, QStringLiteral("castle"));
}

void TestSaveCompile::baseNameEndsBeforeTheFirstDot_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("baseName");

    QTest::newRow("one dot") << QStringLiteral("castle.z80") << QStringLiteral("castle");
    QTest::newRow("asm") << QStringLiteral("castle.asm") << QStringLiteral("castle");
    // Nothing stands before the first dot, yet the build is started, with an empty base name. A
    // name without a dot is refused instead, as refusedNamesWriteNothing checks.
    QTest::newRow("dot first") << QStringLiteral(".z80") << QString();
}

void TestSaveCompile::refusedNamesWriteNothing_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("savedBefore"); // LevelFile set by an earlier save, or asked for now
    QTest::addColumn<QString>("message");

    const QString prefix = QStringLiteral("Cannot build \"%1\": ");
    const QString suffix = QStringLiteral("; the build would assemble \"%1\". Save the level set "
                                          "under a name like \"levels.z80\".");
    // For castle.v2.z80 this gives: Cannot build "castle.v2.z80": zasm takes the name only up to
    // its first dot; the build would assemble "castle.z80". The advice on a better name follows.
    const auto message = [&](const QString& name, const QString& why, const QString& built) {
        return prefix.arg(name) + why + suffix.arg(built);
    };
    const QString dots = QStringLiteral("zasm takes the name only up to its first dot");
    // Each name is tried both as an answer to the save dialog and as the file the document already
    // has, so a check made only in the dialog would not pass.
    for (const bool savedBefore : {false, true}) {
        const char* when = savedBefore ? ", saved before" : ", first save";
        QTest::addRow("two dots%s", when)
            << QStringLiteral("castle.v2.z80") << savedBefore
            << message(QStringLiteral("castle.v2.z80"), dots, QStringLiteral("castle.z80"));
        // Without a dot there is no base name to hand over, so the message shows the bare
        // extension as what would be built.
        QTest::addRow("no dot%s", when)
            << QStringLiteral("castle") << savedBefore
            << message(QStringLiteral("castle"),
                       QStringLiteral("the name has no extension, so zasm gets no name"),
                       QStringLiteral(".z80"));
        QTest::addRow("leading minus%s", when)
            << QStringLiteral("-castle.z80") << savedBefore
            << message(QStringLiteral("-castle.z80"),
                       QStringLiteral("the name starts with \"-\", which the tools take for an "
                                      "option"),
                       QStringLiteral("-castle.z80"));
        for (const char c : {'\\', ':', '*', '?'}) {
            // For the colon the name becomes cas:tle.z80. It has one dot and an extension, so only
            // the odd character can be the reason for the refusal.
            const QString name = QStringLiteral("cas%1tle.z80").arg(QLatin1Char(c));
            QTest::addRow("holds %c%s", c, when)
                << name << savedBefore
                << message(name,
                           QStringLiteral("the name holds \"%1\", which the DOS build tools "
                                          "cannot take")
                               .arg(QLatin1Char(c)),
                           name);
        }
        // What cmd would split the command line on, chain or redirect with: refused before
        // anything is saved or copied, not by the launcher after the copy.
        for (const char* name : {"a&b.z80", "my level.z80", "a;b.z80", "a(1).z80"}) {
            const QString fileName = QString::fromLatin1(name);
            // The message has to name the first character that is not a letter, a digit or a dot:
            // the & in a&b.z80, the space in "my level.z80", the opening bracket in a(1).z80. A
            // name added to this list must hold such a character, because the result of find_if is
            // used without a check.
            const QChar c = *std::find_if(fileName.begin(), fileName.end(), [](QChar ch) {
                return !ch.isLetterOrNumber() && ch != u'.';
            });
            QTest::addRow("%s%s", name, when)
                << fileName << savedBefore
                << message(fileName,
                           QStringLiteral("the name holds \"%1\", which zasm.bat cannot take on "
                                          "its command line")
                               .arg(c),
                           fileName);
        }
    }
}

// The name is refused before anything is written: no saved file, no copy in the program's folder,
// and an older copy of that name there stays as it was.
void TestSaveCompile::refusedNamesWriteNothing() {
    QFETCH(QString, fileName);
    QFETCH(bool, savedBefore);
    QFETCH(QString, message);

#ifdef Q_OS_WIN
    if (const auto c = std::find_if(fileName.begin(), fileName.end(),
                                    [](QChar ch) { return QStringLiteral("\\:*?").contains(ch); });
        c != fileName.end()) {
        QSKIP(qPrintable(QStringLiteral("a Windows file name cannot hold \"%1\"").arg(*c)));
    }
#endif
    makeCommands(path(QStringLiteral("app/")));
    const QString levelFile = path(QStringLiteral("levels/") + fileName);
    const QByteArray older = "an older copy\r\n";
    QVERIFY(writeBytes(path(QStringLiteral("app/") + fileName), older));
    if (savedBefore) {
        QVERIFY(writeBytes(levelFile, "the saved file\r\n"));
        mSetup.document->setLevelFile(levelFile);
    } else {
        mSetup.prompts.fileAnswers = {levelFile};
    }
    edit();

    try {
        mSetup.build->saveAndCompile();
        QFAIL("the name was taken");
    } catch (const Error& error) {
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(readBytes(path(QStringLiteral("app/") + fileName)), older);
    if (savedBefore)
        QCOMPARE(readBytes(levelFile), QByteArray("the saved file\r\n"));
    else
        QVERIFY(!QFileInfo::exists(levelFile));
    QVERIFY(mSetup.document->isModified());
    QVERIFY(mSetup.launcher.calls.isEmpty());
}

void TestSaveCompile::baseNameEndsBeforeTheFirstDot() {
    QFETCH(QString, fileName);
    QFETCH(QString, baseName);

    makeCommands(path(QStringLiteral("app/")));
    mSetup.prompts.fileAnswers = {path(QStringLiteral("levels/") + fileName)};

    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());

    QCOMPARE(mSetup.launcher.calls.size(), 1);
    QCOMPARE(mSetup.launcher.calls.first().baseName, baseName);
    QCOMPARE(readBytes(path(QStringLiteral("app/") + fileName)),
             formatLevelText(mSetup.document->levelSet()));
}

void TestSaveCompile::stopsQuietlyWhenNothingWasSaved_data() {
    QTest::addColumn<bool>("tools");
    QTest::addColumn<bool>("fileExists"); // answered: do not overwrite

    QTest::newRow("save dialog cancelled") << true << false;
    // If the tools check still ran after the cancelled dialog, its warning would turn up in the
    // list of prompts.
    QTest::newRow("save dialog cancelled, no tools") << false << false;
    QTest::newRow("overwrite declined") << true << true;
}

void TestSaveCompile::stopsQuietlyWhenNothingWasSaved() {
    QFETCH(bool, tools);
    QFETCH(bool, fileExists);

    makeCommands(path(QStringLiteral("app/")), tools, tools);
    edit();
    QStringList asked{firstSaveDialog};
    if (fileExists) {
        const QString file = path(QStringLiteral("levels/castle.z80"));
        QVERIFY(writeBytes(file, "keep\r\n"));
        mSetup.prompts.fileAnswers = {file};
        mSetup.prompts.confirmAnswers = {false};
        asked << QStringLiteral("confirm: File exists, overwrite?");
    } else {
        mSetup.prompts.fileAnswers = {QString()};
    }

    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());

    QCOMPARE(mSetup.prompts.asked, asked);
    QVERIFY(mSetup.launcher.calls.isEmpty());
    QVERIFY(mSetup.document->isModified());
    QVERIFY(mSetup.document->levelFile().isEmpty());
    QCOMPARE(appDirFiles().size(), tools ? 2 : 0);
}

void TestSaveCompile::failedSaveStopsTheCommand() {
    // Without the tools a check that ran would warn; the failed save must come first.
    makeCommands(path(QStringLiteral("app/")), false, false);
    edit();
    mSetup.prompts.fileAnswers = {path(QStringLiteral("missing/castle.z80"))};

    try {
        mSetup.build->saveAndCompile();
        QFAIL("Save & Compile went on after a failed save");
    } catch (const Error& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Invalid filename (%1): the folder %2 does not exist")
                     .arg(QDir::toNativeSeparators(path(QStringLiteral("missing/castle.z80"))),
                          QDir::toNativeSeparators(path(QStringLiteral("missing")))));
    }
    QCOMPARE(mSetup.prompts.asked, QStringList{firstSaveDialog});
    QVERIFY(mSetup.launcher.calls.isEmpty());
    QVERIFY(appDirFiles().isEmpty());
}

void TestSaveCompile::failedCopyStopsTheBuild() {
    makeCommands(path(QStringLiteral("app/")));
    QVERIFY(QDir(path(QStringLiteral("app"))).mkdir(QStringLiteral("castle.z80")));
    mSetup.prompts.fileAnswers = {path(QStringLiteral("levels/castle.z80"))};

    try {
        mSetup.build->saveAndCompile();
        QFAIL("Save & Compile went on after a failed copy");
    } catch (const Error& error) {
        // The folder and the cause are named, not only the file.
        QCOMPARE(
            error.message(),
            QStringLiteral("Cannot copy castle.z80 into the build tools folder %1: %2")
                .arg(QDir::toNativeSeparators(path(QStringLiteral("app"))),
                     QStringLiteral("File access denied: %1 is a folder")
                         .arg(QDir::toNativeSeparators(path(QStringLiteral("app/castle.z80"))))));
    }
    QVERIFY(mSetup.launcher.calls.isEmpty());
    QVERIFY(QFileInfo(path(QStringLiteral("app/castle.z80"))).isDir());
    QVERIFY(!mSetup.document->isModified());
}

void TestSaveCompile::unstartableBuildIsReported() {
    makeCommands(path(QStringLiteral("app/")));
    mSetup.launcher.failure = QStringLiteral("Cannot start zasm.bat: Wine is not installed");
    mSetup.prompts.fileAnswers = {path(QStringLiteral("levels/castle.z80"))};

    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());
    QCOMPARE(mSetup.prompts.asked,
             (QStringList{firstSaveDialog, QStringLiteral("warn: ") + mSetup.launcher.failure}));
    // What was done before the start stays done.
    QCOMPARE(readBytes(path(QStringLiteral("app/castle.z80"))),
             readBytes(path(QStringLiteral("levels/castle.z80"))));
}

// As installed: nothing in the program's folder, the tools in the user's own folder, where the
// copy is made and the build runs.
void TestSaveCompile::toolsInTheUsersFolder() {
    makeCommands(path(QStringLiteral("app/")), false, false);
    const QString tools = BuildCommands::userBuildToolsFolder();
    QVERIFY(putTools(tools));
    const QString file = path(QStringLiteral("levels/castle.z80"));
    edit();
    mSetup.prompts.fileAnswers = {file};

    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());

    QCOMPARE(mSetup.build->buildToolsFolder(), tools);
    QCOMPARE(mSetup.prompts.asked, QStringList{firstSaveDialog});
    QCOMPARE(readBytes(tools + QStringLiteral("/castle.z80")), readBytes(file));
    QVERIFY(appDirFiles().isEmpty());
    QCOMPARE(mSetup.launcher.calls.size(), 1);
    QCOMPARE(mSetup.launcher.calls.first().appDir, tools + u'/');
    QCOMPARE(mSetup.launcher.calls.first().baseName, QStringLiteral("castle"));
}

// Where the user's own build tools and recovery copies are kept: on Linux the XDG data folder
// (the test's home here), on Windows the user's local application data, %LOCALAPPDATA%, since
// the program's folder there is most often not the user's to write. The Windows locations are
// only looked up: nothing is written there.
void TestSaveCompile::userFoldersAreThePlatformsOwn() {
#ifdef Q_OS_WIN
    const QString localAppData = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    QVERIFY2(!localAppData.isEmpty(), "LOCALAPPDATA is not set");
    // The test's home is given through the XDG variables, which the editor follows on Windows
    // too: without them, the system's own folders.
    const QByteArray testData = qgetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString data = UserSettings::dataFolder();
    const QString tools = BuildCommands::userBuildToolsFolder();
    const QString recovery = defaultRecoveryFolder();
    qputenv("XDG_DATA_HOME", testData);
    const QString expected = localAppData + QStringLiteral("/krv");
    QCOMPARE(data.toLower(), expected.toLower());
#else
    const QString data = UserSettings::dataFolder();
    const QString tools = BuildCommands::userBuildToolsFolder();
    const QString recovery = defaultRecoveryFolder();
    QCOMPARE(data, mHome + QStringLiteral("/.local/share/krv"));
#endif
    QCOMPARE(tools, data + QStringLiteral("/tools"));
    QCOMPARE(recovery, data + QStringLiteral("/recovery"));
}

void TestSaveCompile::startsTheRealBuild_data() {
    QTest::addColumn<bool>("inUserFolder"); // the tools in the user's folder, not the program's
    QTest::newRow("program's folder") << false;
    QTest::newRow("user's folder") << true;
}

// Save & Compile through the launcher the editor uses, up to a stand-in build that records how it
// was started: in the tools folder, with the copy of the level file there and its base name.
void TestSaveCompile::startsTheRealBuild() {
    QFETCH(bool, inUserFolder);

    const QString tools =
        inUserFolder ? BuildCommands::userBuildToolsFolder() : path(QStringLiteral("app"));
    FakeBuild build(mRoot);
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(build.install(tools));
    mSetup.make(path(QStringLiteral("app/")));
    SystemLauncher launcher;
    BuildCommands commands(*mSetup.context, *mSetup.commands, launcher,
                           path(QStringLiteral("app/")));
    const QString file = path(QStringLiteral("levels/castle.z80"));
    edit();
    mSetup.prompts.fileAnswers = {file};

    VERIFY_NO_ERROR(commands.saveAndCompile());
    QVERIFY(build.goOn());
    QTRY_VERIFY_WITH_TIMEOUT(build.hasRecorded(), 20000);

    QCOMPARE(mSetup.prompts.asked, QStringList{firstSaveDialog});
    QCOMPARE(readBytes(tools + QStringLiteral("/castle.z80")), readBytes(file));
    const QString canonicalTools = QFileInfo(tools).canonicalFilePath();
    QCOMPARE(build.recorded(),
             QStringList{canonicalTools} + FakeBuild::expectedArguments(QStringLiteral("castle")));
    // The status line says what was started, and where, as the user knows the folder.
#ifdef Q_OS_WIN
    const QString shownTools = QDir::toNativeSeparators(tools);
#else
    const QString shownTools = inUserFolder ? QStringLiteral("~/.local/share/krv/tools") : tools;
#endif
    QCOMPARE(mSetup.status.text, QStringLiteral("build started: zasm.bat castle in ") + shownTools);
}

// A folder the user chose wins over the program's folder, tools or not.
void TestSaveCompile::chosenFolderComesFirst() {
    makeCommands(path(QStringLiteral("app/")));
    const QString chosen = path(QStringLiteral("my tools"));
    QVERIFY(putTools(chosen));
    UserSettings::setChosenBuildToolsFolder(chosen);
    const QString file = path(QStringLiteral("levels/castle.z80"));
    mSetup.prompts.fileAnswers = {file};

    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());

    QCOMPARE(readBytes(chosen + QStringLiteral("/castle.z80")), readBytes(file));
    QCOMPARE(appDirFiles(), (QStringList{QStringLiteral("tasm.exe"), QStringLiteral("zasm.bat")}));
    QCOMPARE(mSetup.launcher.calls.size(), 1);
    QCOMPARE(mSetup.launcher.calls.first().appDir, chosen + u'/');
}

void TestSaveCompile::chooseBuildToolsFolder_data() {
    QTest::addColumn<bool>("toolsInApp"); // whether the program's folder holds zasm.bat
    QTest::addColumn<QString>("answer");  // the folder chosen; empty cancels
    QTest::newRow("installed, chosen") << false << QStringLiteral("chosen");
    QTest::newRow("portable, chosen") << true << QStringLiteral("chosen");
    QTest::newRow("installed, cancelled") << false << QString();
}

void TestSaveCompile::chooseBuildToolsFolder() {
    QFETCH(bool, toolsInApp);
    QFETCH(QString, answer);
    makeCommands(path(QStringLiteral("app/")), toolsInApp, toolsInApp);
    const QString before =
        toolsInApp ? path(QStringLiteral("app")) : BuildCommands::userBuildToolsFolder();
    QCOMPARE(mSetup.build->buildToolsFolder(), before);
    const QString status = mSetup.status.text;
    mSetup.prompts.folderAnswers = {answer.isEmpty() ? QString() : path(answer)};

    VERIFY_NO_ERROR(mSetup.build->chooseBuildToolsFolder());

    // The dialog opens at the folder in use.
    QCOMPARE(mSetup.prompts.asked, QStringList{QStringLiteral("folder: ") + before});
    const QString after = answer.isEmpty() ? before : path(answer);
    QCOMPARE(mSetup.build->buildToolsFolder(), after);
    QCOMPARE(mSetup.status.text, answer.isEmpty() ? status
                                                  : QStringLiteral("build tools folder: ") +
                                                        QDir::toNativeSeparators(after));
    // Kept in the settings: a new start finds it.
    mSetup.make(path(QStringLiteral("app/")));
    QCOMPARE(mSetup.build->buildToolsFolder(), after);
}

// Runs with a QCoreApplication only, so no display is needed; the dialogs are answered by the
// setup's prompts.
QTEST_GUILESS_MAIN(TestSaveCompile)
#include "tst_savecompile.moc"
