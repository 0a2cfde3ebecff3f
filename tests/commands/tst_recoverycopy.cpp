// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/recoverycopy.h"
#include "commandsetup.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using krv::test::CommandSetup;
using krv::test::readBytes;
using krv::test::writeBytes;
using RecoveryAnswer = krv::Prompts::RecoveryAnswer;

namespace {

LevelSet levelSet(const QString& name, int levels) {
    LevelSet set;
    set.name = name;
    set.newLife = 4;
    set.levels.clear();
    for (int k = 0; k < levels; ++k) {
        Level level;
        level.cells[k] = CellKind::Lock;
        level.ballX = std::uint8_t(20 + k);
        set.levels << level;
    }
    return set;
}

RecoveryContents readCopy(const QString& path) {
    return parseRecoveryCopy(readBytes(path));
}

QDateTime copyTime(int minutesAgo) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()), Qt::UTC)
        .addSecs(-60 * minutesAgo);
}

QString shownTime(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString question(const QString& work, const QDateTime& time) {
    return QStringLiteral("recover: The editor was closed unexpectedly while %1 had unsaved "
                          "changes. They were copied at %2.\r\n\r\nRecover them?")
        .arg(work, shownTime(time));
}

} // namespace

class TestRecoveryCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void format_data();
    void format();
    void damagedCopyIsSetAside_data();
    void damagedCopyIsSetAside();
    void copyFollowsTheDocument_data();
    void copyFollowsTheDocument();
    void burstsMakeOneCopyASecond();
    void copyLeavesTheDocumentAlone();
    void twoEditorsKeepTheirOwnCopies();
    void answers_data();
    void answers();
    void recoveredFileChangedSinceAsksOnSave();

private:
    QString path(const QString& name) const { return mDir->filePath(name); }
    QString folder() const { return path(QStringLiteral("recovery")); }
    /** A copy left in the folder by an editor that is gone; returns its path. */
    QString leaveCopy(const QString& name, const RecoveryContents& contents);

    std::unique_ptr<QTemporaryDir> mDir;
    CommandSetup mSetup;
    std::unique_ptr<RecoveryCopy> mCopy;
};

void TestRecoveryCopy::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mSetup.make(path(QStringLiteral("app/")));
    mCopy =
        std::make_unique<RecoveryCopy>(*mSetup.document, mSetup.commands->fileWatch(), folder());
}

void TestRecoveryCopy::cleanup() {
    VERIFY_ANSWERS_USED(mSetup);
    mCopy.reset();
    mSetup.reset();
    mDir.reset();
}

QString TestRecoveryCopy::leaveCopy(const QString& name, const RecoveryContents& contents) {
    QDir().mkpath(folder());
    const QString copy = folder() + u'/' + name + QStringLiteral(".recovery");
    if (!writeBytes(copy, recoveryCopyBytes(contents)))
        qWarning("the copy could not be written");
    return copy;
}

void TestRecoveryCopy::format_data() {
    QTest::addColumn<QString>("levelFile");
    QTest::addColumn<bool>("withIdentity");
    QTest::addColumn<bool>("withHash");
    QTest::newRow("a new level set") << QString() << false << false;
    QTest::newRow("a file") << "/home/user/castle.z80" << true << true;
    QTest::newRow("a file that could not be hashed") << "/home/user/castle.z80" << true << false;
    QTest::newRow("a name with spaces, percent signs, a line break and accents")
        << QStringLiteral("/tmp/my 100% \nlev\u00e9ls:\u00fc.z80") << true << true;
}

void TestRecoveryCopy::format() {
    QFETCH(QString, levelFile);
    QFETCH(bool, withIdentity);
    QFETCH(bool, withHash);
    RecoveryContents contents;
    contents.levelText = levelFileText(levelSet(QStringLiteral("castle"), 3));
    contents.levelFile = levelFile;
    if (withIdentity) {
        contents.identity.exists = true;
        contents.identity.size = 1234;
        contents.identity.modifiedNs = 1765800000123456789;
        contents.identity.device = 2049;
        contents.identity.inode = 98765;
        if (withHash)
            contents.identity.hash = QByteArray(32, '\xab');
    }
    contents.time = QDateTime(QDate(2026, 12, 15), QTime(15, 47, 0, 123), Qt::UTC);
    const QByteArray bytes = recoveryCopyBytes(contents);
    // The header is one line a field: the level text follows the empty line untouched.
    QVERIFY(bytes.endsWith("\n\n" + contents.levelText));
    QCOMPARE(bytes.count('\n'), 5 + contents.levelText.count('\n'));
    RecoveryContents read;
    VERIFY_NO_ERROR(read = parseRecoveryCopy(bytes));
    QCOMPARE(read, contents);
}

void TestRecoveryCopy::damagedCopyIsSetAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray header = "KRV recovery copy 1\nfile: \nidentity: none\n"
                              "time: 2026-12-15T15:47:00.000Z\n\n";
    const QByteArray levels = levelFileText(levelSet(QStringLiteral("castle"), 2));
    QTest::newRow("empty") << QByteArray() << "Line 1: the copy ends within its header";
    QTest::newRow("another file") << QByteArray("\t.org\t\t9327h\n")
                                  << "Line 1: this is no recovery copy of this editor";
    QTest::newRow("no file line") << QByteArray("KRV recovery copy 1\nidentity: none\n")
                                  << "Line 2: \"file:\" expected";
    QTest::newRow("a bad identity")
        << QByteArray("KRV recovery copy 1\nfile: /a.z80\nidentity: 12 x\n")
        << "Line 3: the identity of the file is not readable";
    QTest::newRow("a bad time")
        << QByteArray("KRV recovery copy 1\nfile: \nidentity: none\ntime: soon\n\n") + levels
        << "Line 4: the time of the copy is not readable";
    // Taken to UTC, as the copy is written, these fall outside the years 1 to 9999 that the
    // written time can hold: read as they are, they could not be written and read again.
    QTest::newRow("a time past the year 9999 in UTC")
        << QByteArray("KRV recovery copy 1\nfile: \nidentity: none\n"
                      "time: 9999-12-31T23:00:00-14:00\n\n") +
               levels
        << "Line 4: the time of the copy is not readable";
    QTest::newRow("a time before the year 1 in UTC")
        << QByteArray("KRV recovery copy 1\nfile: \nidentity: none\n"
                      "time: 0001-01-01T00:30:00+01:00\n\n") +
               levels
        << "Line 4: the time of the copy is not readable";
    QTest::newRow("cut within its header") << header.left(40) << "";
    QTest::newRow("no level data") << header + "hello\r\n"
                                   << "it holds no level data";
    QTest::newRow("levels cut short")
        << header + levels.left(levels.size() / 2) << "The file ends before";
    QTest::newRow("a row too short")
        << header + QByteArray(levels).replace("\t.db\t\t$00,$00,$00,$00", "\t.db\t$0")
        << "Line 14: Row 1 of level 1 is";
}

void TestRecoveryCopy::damagedCopyIsSetAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QDir().mkpath(folder());
    const QString left = folder() + QStringLiteral("/1-dead.recovery");
    QVERIFY(writeBytes(left, bytes));
    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    mSetup.document->paintCells({9}, CellKind::None, EditKind::Paint);
    const LevelSet before = mSetup.document->levelSet();

    QString message;
    try {
        offerLeftCopy(*claimed.front(), *mSetup.document, mSetup.commands->activity(),
                      mSetup.prompts, mSetup.commands->fileWatch(), *mCopy);
        QFAIL("a damaged copy was offered");
    } catch (const Error& error) {
        message = error.text();
    }
    const QString aside = folder() + QStringLiteral("/1-dead.damaged");
    QVERIFY2(message.startsWith(QStringLiteral("The recovery copy %1 cannot be read (").arg(left)),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("); it has been kept as %1").arg(aside)),
             qPrintable(message));
    QVERIFY(mSetup.prompts.asked.isEmpty());
    // Kept byte for byte under the new name, no longer offered; the editor as it was.
    QVERIFY(!QFile::exists(left));
    QCOMPARE(readBytes(aside), bytes);
    claimed.clear();
    QVERIFY(mCopy->claimLeftCopies().empty());
    QCOMPARE(mSetup.document->levelSet(), before);
}

void TestRecoveryCopy::copyFollowsTheDocument_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Save") << "Save";
    QTest::newRow("undo back to the saved state") << "undo";
    QTest::newRow("New") << "New";
    QTest::newRow("Load") << "Load";
    QTest::newRow("Exit with No") << "Exit with No";
}

void TestRecoveryCopy::copyFollowsTheDocument() {
    QFETCH(QString, how);
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(writeBytes(file, levelFileText(levelSet(QStringLiteral("castle"), 2))));
    mSetup.prompts.fileAnswers = {file};
    VERIFY_NO_ERROR(mSetup.commands->load());
    mCopy->waitForDisk();
    QVERIFY(!QFile::exists(mCopy->path()));

    // The first change is copied at once, by the copy's own thread.
    mSetup.document->paintCells({36}, CellKind::Key, EditKind::Paint);
    QTRY_VERIFY(QFile::exists(mCopy->path()));
    mCopy->waitForDisk();
    RecoveryContents copy;
    VERIFY_NO_ERROR(copy = readCopy(mCopy->path()));
    QCOMPARE(copy.levelText, levelFileText(mSetup.document->levelSet()));
    QCOMPARE(copy.levelFile, file);
    QCOMPARE(copy.identity, mSetup.commands->fileWatch().identity());
    QVERIFY(copy.identity.exists);
    QVERIFY(qAbs(copy.time.secsTo(QDateTime::currentDateTimeUtc())) < 60);

    if (how == QLatin1String("Save")) {
        VERIFY_NO_ERROR(mSetup.commands->save());
    } else if (how == QLatin1String("undo")) {
        mSetup.document->undo();
    } else if (how == QLatin1String("New")) {
        mSetup.prompts.saveAnswers = {Prompts::Answer::No};
        VERIFY_NO_ERROR(mSetup.commands->newFile());
    } else if (how == QLatin1String("Load")) {
        mSetup.prompts.saveAnswers = {Prompts::Answer::No};
        mSetup.prompts.fileAnswers = {file};
        VERIFY_NO_ERROR(mSetup.commands->load());
    } else {
        mSetup.prompts.saveAnswers = {Prompts::Answer::No};
        bool mayEnd = false;
        VERIFY_NO_ERROR(mayEnd = mSetup.commands->confirmExit());
        QVERIFY(mayEnd);
        QVERIFY(mSetup.document->isModified());
        mCopy->discard();
    }
    mCopy->waitForDisk();
    QVERIFY(!QFile::exists(mCopy->path()));
    QVERIFY(!mCopy->isCopyPending());
}

void TestRecoveryCopy::burstsMakeOneCopyASecond() {
    mSetup.document->paintCells({0}, CellKind::None, EditKind::Paint);
    QTRY_VERIFY(QFile::exists(mCopy->path()));
    mCopy->waitForDisk();
    const QByteArray first = readBytes(mCopy->path());

    // Changes within the second after a copy wait for its end.
    for (int column = 1; column < 8; ++column)
        mSetup.document->paintCells({0 * 8 + column}, CellKind::None, EditKind::Paint);
    QVERIFY(mCopy->isCopyPending());
    mCopy->waitForDisk();
    QCOMPARE(readBytes(mCopy->path()), first);

    // A signal's copy is made at once, with every change.
    QVERIFY(mCopy->writeNow());
    QVERIFY(!mCopy->isCopyPending());
    QCOMPARE(readCopy(mCopy->path()).levelText, levelFileText(mSetup.document->levelSet()));

    // And the pending copy of a burst is made when its interval ends.
    mCopy->setInterval(20);
    mSetup.document->paintCells({9}, CellKind::None, EditKind::Paint);
    QTRY_COMPARE(readCopy(mCopy->path()).levelText, levelFileText(mSetup.document->levelSet()));
}

void TestRecoveryCopy::copyLeavesTheDocumentAlone() {
    // An empty name and a ball text that is no number: a save would change both.
    mSetup.document->setName(QString());
    mSetup.document->setBallXText(QStringLiteral("77"));
    mSetup.document->setBallXText(QStringLiteral("77x"));
    const QString undoName = mSetup.document->undoName();
    QVERIFY(mCopy->writeNow());

    QCOMPARE(mSetup.document->name(), QString());
    QCOMPARE(mSetup.document->ballXText(), QStringLiteral("77x"));
    QVERIFY(mSetup.document->isModified());
    QCOMPARE(mSetup.document->undoName(), undoName);
    // The copy holds the level as stored: the last number the field held.
    const RecoveryContents copy = readCopy(mCopy->path());
    QCOMPARE(copy.levelText, levelFileText(mSetup.document->levelSet()));
    QVERIFY(copy.levelText.contains("\t.db\t\t\"\"\r\n"));
    QVERIFY(copy.levelText.contains("\t.db\t\t77,5,"));
}

void TestRecoveryCopy::twoEditorsKeepTheirOwnCopies() {
    CommandSetup other;
    other.make(path(QStringLiteral("app/")));
    auto otherCopy =
        std::make_unique<RecoveryCopy>(*other.document, other.commands->fileWatch(), folder());
    mSetup.document->paintCells({9}, CellKind::None, EditKind::Paint);
    other.document->addLevel();
    QVERIFY(mCopy->writeNow());
    QVERIFY(otherCopy->writeNow());
    QVERIFY(mCopy->path() != otherCopy->path());
    QCOMPARE(readCopy(mCopy->path()).levelText, levelFileText(mSetup.document->levelSet()));
    QCOMPARE(readCopy(otherCopy->path()).levelText, levelFileText(other.document->levelSet()));

    // While both run, neither offers the other's copy, nor touches it.
    const QByteArray otherBytes = readBytes(otherCopy->path());
    QVERIFY(mCopy->claimLeftCopies().empty());
    QVERIFY(otherCopy->claimLeftCopies().empty());
    QCOMPARE(readBytes(otherCopy->path()), otherBytes);

    // Once the other editor is gone with its work unsaved, its copy is offered, and only its.
    const QString left = otherCopy->path();
    otherCopy.reset();
    QCOMPARE(readBytes(left), otherBytes);
    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    QCOMPARE(claimed.front()->path(), left);
    other.reset();
}

void TestRecoveryCopy::answers_data() {
    QTest::addColumn<RecoveryAnswer>("answer");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("Recover a new level set") << RecoveryAnswer::Recover << false;
    QTest::newRow("Recover a file's work") << RecoveryAnswer::Recover << true;
    QTest::newRow("Discard") << RecoveryAnswer::Discard << true;
    QTest::newRow("Esc keeps the copy") << RecoveryAnswer::Keep << false;
}

void TestRecoveryCopy::answers() {
    QFETCH(RecoveryAnswer, answer);
    QFETCH(bool, withFile);
    const QString file = path(QStringLiteral("my castle.z80"));
    const LevelSet saved = levelSet(QStringLiteral("castle"), 2);
    QVERIFY(writeBytes(file, levelFileText(saved)));
    RecoveryContents contents;
    contents.levelText = levelFileText(levelSet(QStringLiteral("castle, later"), 5));
    if (withFile) {
        contents.levelFile = file;
        contents.identity = identityOfFile(file);
    }
    contents.time = copyTime(5);
    const QString left = leaveCopy(QStringLiteral("1-gone"), contents);
    const QString leftLock = folder() + QStringLiteral("/1-gone.lock");

    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    // Claimed: its lock is held, so no other editor offers it meanwhile.
    QVERIFY(QFile::exists(leftLock));
    mSetup.prompts.recoverAnswers = {answer};
    bool recovered = false;
    VERIFY_NO_ERROR(recovered = offerLeftCopy(*claimed.front(), *mSetup.document,
                                              mSetup.commands->activity(), mSetup.prompts,
                                              mSetup.commands->fileWatch(), *mCopy));
    QCOMPARE(
        mSetup.prompts.asked,
        QStringList{question(withFile ? file : QStringLiteral("a new level set"), contents.time)});
    QCOMPARE(recovered, answer == RecoveryAnswer::Recover);
    QVERIFY(!QFile::exists(leftLock));

    switch (answer) {
    case RecoveryAnswer::Recover: {
        QCOMPARE(levelFileText(mSetup.document->levelSet()), contents.levelText);
        QVERIFY(mSetup.document->isModified());
        QCOMPARE(mSetup.document->modifiedText(), QStringLiteral("Modified"));
        QCOMPARE(mSetup.status.text, QStringLiteral("unsaved work recovered"));
        QCOMPARE(mSetup.document->levelFile(), contents.levelFile);
        // This editor's copy holds the work before the left one goes.
        QVERIFY(!QFile::exists(left));
        QCOMPARE(readCopy(mCopy->path()).levelText, contents.levelText);
        QCOMPARE(readCopy(mCopy->path()).levelFile, contents.levelFile);
        // Ctrl+S writes the file the work belongs to, without a dialog.
        if (withFile) {
            VERIFY_NO_ERROR(QVERIFY(mSetup.commands->save()));
            QCOMPARE(readBytes(file), contents.levelText);
            mCopy->waitForDisk();
            QVERIFY(!QFile::exists(mCopy->path()));
        }
        break;
    }
    case RecoveryAnswer::Discard:
        QVERIFY(!QFile::exists(left));
        QCOMPARE(mSetup.document->levelSet(), LevelSet());
        break;
    case RecoveryAnswer::Keep:
        QCOMPARE(readBytes(left), recoveryCopyBytes(contents));
        QCOMPARE(mSetup.document->levelSet(), LevelSet());
        claimed.clear();
        QCOMPARE(mCopy->claimLeftCopies().size(), size_t(1));
        break;
    }
    QCOMPARE(readBytes(file), withFile && recovered ? contents.levelText : levelFileText(saved));
}

void TestRecoveryCopy::recoveredFileChangedSinceAsksOnSave() {
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(writeBytes(file, levelFileText(levelSet(QStringLiteral("castle"), 1))));
    RecoveryContents contents;
    contents.levelText = levelFileText(levelSet(QStringLiteral("castle"), 4));
    contents.levelFile = file;
    contents.identity = identityOfFile(file);
    contents.time = copyTime(1);
    leaveCopy(QStringLiteral("2-gone"), contents);
    // Since the editor that left the copy loaded the file, another program changed it.
    const QByteArray theirs = levelFileText(levelSet(QStringLiteral("theirs"), 2));
    QVERIFY(writeBytes(file, theirs));

    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    mSetup.prompts.recoverAnswers = {RecoveryAnswer::Recover};
    VERIFY_NO_ERROR(offerLeftCopy(*claimed.front(), *mSetup.document, mSetup.commands->activity(),
                                  mSetup.prompts, mSetup.commands->fileWatch(), *mCopy));
    mSetup.prompts.asked.clear();
    mSetup.prompts.confirmAnswers = {false};
    VERIFY_NO_ERROR(QVERIFY(!mSetup.commands->save()));
    QCOMPARE(mSetup.prompts.asked,
             QStringList{QStringLiteral("confirm: castle.z80 has been changed by another program "
                                        "since it was loaded or saved. Overwrite it?")});
    QCOMPARE(readBytes(file), theirs);
    QVERIFY(mSetup.document->isModified());
}

QTEST_GUILESS_MAIN(TestRecoveryCopy)
#include "tst_recoverycopy.moc"
