// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "activity.h"
#include "filewatch.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QString>

namespace krv {

class LevelSetDocument;

/**
 * What every command works in: the document, the activity that the views show, the watch on the
 * level file, the prompts, and the choice of a file to write. The window owns one and hands it to
 * each command object, the recovery and the progress window; the document and the prompts must
 * outlive it.
 */
class EditorContext {
    Q_DECLARE_TR_FUNCTIONS(krv::EditorContext)

public:
    EditorContext(LevelSetDocument& document, Prompts& prompts);
    EditorContext(const EditorContext&) = delete;
    EditorContext& operator=(const EditorContext&) = delete;

    LevelSetDocument& document() const { return mDocument; }
    Prompts& prompts() const { return mPrompts; }

    /** The hourglass and the progress window of the commands that save and read. */
    Activity& activity() { return mActivity; }

    /** The level file on disk: the version loaded or saved last, and another program's change. */
    LevelFileWatch& fileWatch() { return mWatch; }

    /**
     * The file to write, chosen in the save dialog of `request` (which remembers it) and, when it
     * exists, agreed to by the overwrite question; empty when declined. Every command that writes
     * a file the user names asks through this.
     */
    QString chooseSaveTarget(FileRequest& request);

    /**
     * As chooseSaveTarget, for a file that is no level file (a picture, a calculator file): the
     * open level file is refused with a warning naming it, before any overwrite question.
     */
    QString chooseExportTarget(FileRequest& request);

    /**
     * Whether `path` is the open level file however it is written (through a link, say), which
     * an export never writes over; if so, warns that it is refused, naming the file.
     */
    bool refuseLevelFile(const QString& path);

    /**
     * The file an export offers: beside the level file, under its name with `suffix` (without
     * the dot); without a level file, `last`, where the last export went.
     */
    QString exportSuggestion(const QString& suffix, const QString& last) const;

private:
    LevelSetDocument& mDocument;
    Prompts& mPrompts;
    Activity mActivity;
    LevelFileWatch mWatch;
};

} // namespace krv
