// SPDX-License-Identifier: GPL-2.0-or-later
// The level commands that ask before they act: stepping past the last level.

#include "commands/editorcontext.h"
#include "commands/levelcommands.h"
#include "fakeprompts.h"
#include "lastmessage.h"
#include "model/levelsetdocument.h"

#include <QTest>

using namespace krv;
using krv::test::FakePrompts;

namespace {

// The line break is part of the question, so the comparison covers it as well.
const QString lastLevelQuestion =
    QStringLiteral("confirm: You are at the last level, would you like to \r\nadd another?");

} // namespace

// Steps forward from the last level of a set, once with room for another level and once at the
// limit. Each test builds its own document, prompts and commands, so no state passes between them,
// and the message listener is attached before the command whose message is checked.
class TestLevelCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nextLevelOnTheLastAsks_data();
    void nextLevelOnTheLastAsks();
    void nextLevelOnAFullSetSaysItIsFull();
};

void TestLevelCommands::nextLevelOnTheLastAsks_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestLevelCommands::nextLevelOnTheLastAsks() {
    QFETCH(bool, answer);
    FakePrompts prompts;
    prompts.confirmAnswers = {answer};
    // A new document already holds one level, which is also the last, so nextLevel() reaches the
    // question at once.
    LevelSetDocument document;
    test::LastMessage messages;
    messages.listen(document);
    EditorContext context(document, prompts);
    LevelCommands commands(context);

    commands.nextLevel();
    QCOMPARE(prompts.asked, QStringList{lastLevelQuestion});
    QCOMPARE(document.levels().size(), answer ? 2 : 1);
    // Yes both adds the level and moves to it. The index counts from 0 and the counter from 1, so
    // index 1 reads "2/2".
    QCOMPARE(document.currentLevelIndex(), answer ? 1 : 0);
    QCOMPARE(document.levelCounter(), answer ? QStringLiteral("2/2") : QStringLiteral("1/1"));
    QCOMPARE(document.isModified(), answer);
    QCOMPARE(messages.text, answer ? QStringLiteral("level added") : QString());
}

// At 255 of 255 no level can be added: the up arrow says so at once instead of asking.
void TestLevelCommands::nextLevelOnAFullSetSaysItIsFull() {
    // No answer is scripted, because no question may come.
    FakePrompts prompts;
    LevelSetDocument document;
    test::LastMessage messages;
    messages.listen(document);
    EditorContext context(document, prompts);
    LevelCommands commands(context);
    // Starts from the one level of a new document, so 254 are added to reach 255.
    while (document.levels().size() < LevelSet::maxLevels)
        document.addLevel();
    QCOMPARE(document.levelCounter(), QStringLiteral("255/255"));

    commands.nextLevel();

    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(document.levels().size(), LevelSet::maxLevels);
    QCOMPARE(document.levelCounter(), QStringLiteral("255/255"));
    // The listener keeps the latest message, so this one must have replaced those from the levels
    // added in the loop.
    QCOMPARE(messages.text, QStringLiteral("Can't add; a level set holds at most 255 levels!"));
}

QTEST_GUILESS_MAIN(TestLevelCommands)
#include "tst_levelcommands.moc"
