// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "commands/buildcommands.h"
#include "commands/editorcontext.h"
#include "commands/filecommands.h"
#include "fakelauncher.h"
#include "fakeprompts.h"
#include "lastmessage.h"
#include "model/levelsetdocument.h"

#include <QTest>

#include <memory>

namespace krv::test {

/**
 * An editor with its file commands, questions answered by FakePrompts and builds recorded by
 * FakeLauncher, as the window wires them. make() starts afresh; check() at the end of a test
 * fails it for a scripted answer that was never asked for.
 */
struct CommandSetup {
    FakePrompts prompts;
    FakeLauncher launcher;
    std::unique_ptr<LevelSetDocument> document;
    std::unique_ptr<EditorContext> context;
    std::unique_ptr<FileCommands> commands;
    std::unique_ptr<BuildCommands> build;
    /** The status line: the last message of the editor or the commands. */
    LastMessage status;

    /** A new editor, with new prompts and launcher, and build commands whose program folder is
     * `appDir`. */
    void make(const QString& appDir) {
        build.reset();
        commands.reset();
        context.reset();
        document = std::make_unique<LevelSetDocument>();
        prompts = FakePrompts();
        launcher = FakeLauncher();
        context = std::make_unique<EditorContext>(*document, prompts);
        commands = std::make_unique<FileCommands>(*context);
        build = std::make_unique<BuildCommands>(*context, *commands, launcher, appDir);
        status.text.clear();
        status.listen(*document);
        status.listen(context->activity());
        // The window starts on a new set, its message on the status line.
        document->newLevelSet();
    }

    void reset() {
        build.reset();
        commands.reset();
        context.reset();
        document.reset();
    }

    /** True when every scripted answer was used; a message for QVERIFY2 in `problem`. */
    bool allAnswersUsed(const char** problem) const {
        if (!prompts.confirmAnswers.isEmpty() || !prompts.saveAnswers.isEmpty() ||
            !prompts.recoverAnswers.isEmpty()) {
            *problem = "a scripted answer was not asked for";
            return false;
        }
        if (!prompts.fileAnswers.isEmpty() || !prompts.folderAnswers.isEmpty()) {
            *problem = "a scripted file was not asked for";
            return false;
        }
        return true;
    }
};

} // namespace krv::test

/** Fails the test when a scripted answer of `setup` was not asked for. */
#define VERIFY_ANSWERS_USED(setup)                                                                 \
    do {                                                                                           \
        const char* problem = "";                                                                  \
        QVERIFY2((setup).allAnswersUsed(&problem), problem);                                       \
    } while (false)
