// SPDX-License-Identifier: GPL-2.0-or-later
// File, Export for Calculator, and Load of a calculator file, with scripted questions and real
// files.

#include "commands/filecommands.h"
#include "fakelauncher.h"
#include "fakeprompts.h"
#include "levelfile/calculatorfile.h"
#include "levelfile/levelfilereader.h"
#include "model/editor.h"
#include "model/error.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using namespace krv::test;

namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** A set of two levels with a name and settings, not yet saved. */
void paintSomething(Editor& editor) {
    editor.setName(QStringLiteral("Castle"));
    editor.setBonus(3);
    editor.SelectTool(ckLast);
    editor.PaintCell(9, 7);
    editor.AddLevel();
    editor.SelectTool(ckKey);
    editor.PaintCell(0, 0);
    editor.setBall(40, 12);
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportAndLoadBack();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
    void badProgramNameWritesNothing();
    void badBallTextIsRefused();
};

// An unsaved set exports; the document does not change; New and Load bring the set back, and the
// calculator file does not become the file that Save writes to.
void TestExport::exportAndLoadBack() {
    QTemporaryDir dir;
    Editor editor(dir.filePath(QStringLiteral("app/")));
    FakePrompts prompts;
    FakeLauncher launcher;
    FileCommands commands(editor, prompts, launcher);
    paintSomething(editor);
    const LevelSet painted = editor.levelSet();
    const QString file = dir.filePath(QStringLiteral("castle.83p"));

    prompts.fileAnswers = {file};
    commands.Export();
    QCOMPARE(prompts.asked, QStringList(QStringLiteral("save: ")));
    QCOMPARE(prompts.requests.last().Title, QStringLiteral("Export Calculator File"));
    QCOMPARE(prompts.requests.last().DefaultSuffix, QStringLiteral("83p"));
    QCOMPARE(editor.statusMessage(), QStringLiteral("exported castle.83p"));
    QVERIFY(editor.isModified());
    QCOMPARE(editor.levelFile(), QString());
    QCOMPARE(readBytes(file), CalculatorFileBytes(painted, QStringLiteral("CASTLE")));

    prompts.saveAnswers = {Prompts::Answer::No};
    commands.New();
    prompts.asked.clear();
    prompts.fileAnswers = {file};
    commands.Load();
    QCOMPARE(editor.levelSet(), painted);
    QCOMPARE(editor.statusMessage(), QStringLiteral("Level castle.83p loaded"));
    QVERIFY(!editor.isModified());
    QCOMPARE(editor.levelFile(), QString());

    // The first Save asks where, as after opening a file from the command line.
    const QString saved = dir.filePath(QStringLiteral("castle.z80"));
    prompts.fileAnswers = {saved};
    commands.Save();
    QCOMPARE(prompts.asked.last(), QStringLiteral("save: qkrvXXXX.z80"));
    QCOMPARE(ReadLevelSetFile(saved).Levels, painted);
}

void TestExport::exportAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestExport::exportAsksBeforeReplacing() {
    QFETCH(bool, answer);
    QTemporaryDir dir;
    Editor editor(QString{});
    FakePrompts prompts;
    FakeLauncher launcher;
    FileCommands commands(editor, prompts, launcher);
    const QString file = dir.filePath(QStringLiteral("old.83p"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();

    prompts.fileAnswers = {file};
    prompts.confirmAnswers = {answer};
    commands.Export();
    QCOMPARE(prompts.asked.last(), QStringLiteral("confirm: File exists, overwrite?"));
    QCOMPARE(readBytes(file) == "old bytes", !answer);
    QCOMPARE(editor.statusMessage(), answer ? QStringLiteral("exported old.83p")
                                            : QStringLiteral("new level file created"));
    QVERIFY(!editor.isModified());
}

void TestExport::badProgramNameWritesNothing() {
    QTemporaryDir dir;
    Editor editor(QString{});
    FakePrompts prompts;
    FakeLauncher launcher;
    FileCommands commands(editor, prompts, launcher);
    const QString file = dir.filePath(QStringLiteral("2-3.83p"));
    prompts.fileAnswers = {file};
    QVERIFY_THROWS_EXCEPTION(Error, commands.Export());
    QVERIFY(!QFile::exists(file));
    QCOMPARE(editor.statusMessage(), QStringLiteral("new level file created"));
}

// A ball text that is no integer is refused before anything is asked or written.
void TestExport::badBallTextIsRefused() {
    Editor editor(QString{});
    FakePrompts prompts;
    FakeLauncher launcher;
    FileCommands commands(editor, prompts, launcher);
    editor.setBallXText(QStringLiteral("abc"));
    try {
        commands.Export();
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.text(), QStringLiteral("'abc' is not a valid integer value"));
    }
    QVERIFY(prompts.asked.isEmpty());
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
