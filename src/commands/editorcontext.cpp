// SPDX-License-Identifier: GPL-2.0-or-later
#include "editorcontext.h"

#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "samefile.h"

#include <QDir>
#include <QFileInfo>

namespace krv {

// Settles where a save or an export may be written. Both choosers return an empty string when the
// user cancels or declines to overwrite, so callers need a single check. An export is also turned
// away from the level file open in the editor.
EditorContext::EditorContext(LevelSetDocument& document, Prompts& prompts)
    : mDocument(document)
    , mPrompts(prompts)
    , mWatch(document, prompts, &mActivity) {}

QString EditorContext::chooseSaveTarget(FileRequest& request) {
    QString path = mPrompts.chooseSaveFile(request);
    if (path.isEmpty())
        return {};
    // Stored before the overwrite question, so the caller's request keeps the chosen path even
    // when the answer is no.
    request.initialName = path;
    if (QFileInfo::exists(path) && !mPrompts.confirm(tr("File exists, overwrite?")))
        return {};
    return path;
}

QString EditorContext::chooseExportTarget(FileRequest& request) {
    QString path = mPrompts.chooseSaveFile(request);
    if (path.isEmpty())
        return {};
    request.initialName = path;
    // Comes before the overwrite question, so the user is not asked to confirm a write that would
    // then be refused.
    if (refuseLevelFile(path))
        return {};
    if (QFileInfo::exists(path) && !mPrompts.confirm(tr("File exists, overwrite?")))
        return {};
    return path;
}

bool EditorContext::refuseLevelFile(const QString& path) {
    // Written over, the level file would be lost as a level file, and the editor would take the
    // change for another program's.
    if (!sameFile(path, mDocument.levelFile()))
        return false;
    mPrompts.warn(tr("%1 is the level file open in the editor; the export is not written over it.")
                      .arg(escapeForMessage(QFileInfo(path).fileName())));
    return true;
}

QString EditorContext::exportSuggestion(const QString& suffix, const QString& last) const {
    const QString levelFile = mDocument.levelFile();
    if (levelFile.isEmpty())
        return last;
    const QFileInfo level(levelFile);
    // The suffix is given without its dot and replaces just the last one: "my.levels.z80" with
    // "txt" gives "my.levels.txt" in the same folder.
    return level.dir().filePath(level.completeBaseName() + u'.' + suffix);
}

} // namespace krv
