// SPDX-License-Identifier: GPL-2.0-or-later
#include "picturecommands.h"

#include "activity.h"
#include "backgroundwork.h"
#include "editorcontext.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "picturefilenames.h"
#include "render/levelpictures.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace krv {

namespace {

const QString pictureSuffix = QStringLiteral("png");

QString shownName(const QString& path) {
    return escapeForMessage(QFileInfo(path).fileName());
}

/**
 * Runs `write`; when it fails, the status line says so before the failure goes on to the error
 * box, instead of keeping an earlier export's success.
 */
template <typename Write> void sayingFailure(Activity& activity, Write&& write) {
    try {
        write();
    } catch (const Error&) {
        activity.announce(
            QCoreApplication::translate("krv::PictureCommands", "exporting the pictures failed"));
        throw;
    }
}

} // namespace

PictureCommands::PictureCommands(EditorContext& context)
    : mContext(context)
    , mDocument(context.document())
    , mPrompts(context.prompts()) {
    mRequest.title = tr("Export Pictures");
    mRequest.filter = tr("PNG Pictures (*.png)");
    mRequest.patterns = {QStringLiteral("*.png")};
    mRequest.defaultSuffix = pictureSuffix;
}

QStringList PictureCommands::levelFileNames(const QString& path, int count) {
    return levelPictureFileNames(path, count, pictureSuffix);
}

void PictureCommands::exportPictures(bool showBall) {
    const int levelCount = mDocument.levelCount();
    const std::optional<PictureOptions> chosen =
        mPrompts.choosePictureOptions(mOptions, levelCount);
    if (!chosen)
        return;
    mOptions = *chosen;
    Q_ASSERT(isPictureScale(mOptions.scale));
    // A sheet too large for one picture is refused before a file is asked for.
    if (mOptions.allLevels && mOptions.sheet) {
        const SheetGrid grid = sheetGrid(levelCount, mOptions.scale);
        if (!grid.fits())
            throw Error(grid.tooLargeMessage());
    }

    mRequest.initialName = mContext.exportSuggestion(pictureSuffix, mRequest.initialName);
    if (mOptions.allLevels && !mOptions.sheet) {
        // The chosen name is no file of its own: the levels' files are named after it, and the
        // question about overwriting is about them.
        const QString path = mPrompts.chooseSaveFile(mRequest);
        if (path.isEmpty())
            return;
        mRequest.initialName = path;
        writeLevelFiles(path, showBall);
        return;
    }

    const QString path = mContext.chooseExportTarget(mRequest);
    if (path.isEmpty())
        return;
    // The set as a save would write it, so that the sheet carries the name the file would.
    const LevelSet levelSet = mDocument.levelSetToSave();
    Activity& activity = mContext.activity();
    if (mOptions.allLevels) {
        const int scale = mOptions.scale;
        bool written = false;
        sayingFailure(activity, [&] {
            written = writeInBackground([&](BackgroundWork& work) {
                const QImage sheet =
                    levelSheet(levelSet.levels, levelSet.name, scale, showBall,
                               [&work](int level, int count) { work.progress(level, count); });
                if (!work.stopRequested())
                    saveFileSafely(pictureFileBytes(sheet), path);
            });
        });
        if (written)
            activity.announce(tr("exported the sheet of all levels to %1").arg(shownName(path)));
        return;
    }
    const int current = mDocument.currentLevelIndex();
    sayingFailure(activity, [&] {
        const Activity::BusyScope busy(&activity);
        saveFileSafely(
            pictureFileBytes(levelPicture(levelSet.levels.at(current), mOptions.scale, showBall)),
            path);
    });
    activity.announce(tr("exported the picture of level %1 to %2")
                          .arg(QString::number(current + 1), shownName(path)));
}

bool PictureCommands::writeInBackground(const BackgroundWork::Work& work) {
    // The progress window counts, the hourglass stands over the other windows, which take no
    // input meanwhile; they paint, and the editor's timers fire.
    Activity& activity = mContext.activity();
    Activity::ReadingScope progress(&activity);
    const Activity::BusyScope busy(&activity);
    return BackgroundWork::run(
        work, [&progress](int done, int count) { progress.progress(done, count); });
}

void PictureCommands::writeLevelFiles(const QString& path, bool showBall) {
    const LevelSet levelSet = mDocument.levelSetToSave();
    const int count = int(levelSet.levels.size());
    const QStringList names = levelFileNames(path, count);
    for (const QString& name : names) {
        if (mContext.refuseLevelFile(name))
            return;
    }

    QStringList existing;
    for (const QString& name : names) {
        if (QFileInfo::exists(name))
            existing << name;
    }
    // One question for them all: a question per file would leave the user agreeing level by
    // level, and stopping halfway would leave half a set of new pictures among the old.
    if (existing.size() == 1 &&
        !mPrompts.confirm(tr("File %1 exists, overwrite?").arg(shownName(existing.first()))))
        return;
    if (existing.size() > 1 &&
        !mPrompts.confirm(tr("%1 files of the pictures exist already, %2 among them: overwrite "
                             "them?")
                              .arg(QString::number(existing.size()), shownName(existing.first()))))
        return;

    const int scale = mOptions.scale;
    bool written = false;
    sayingFailure(mContext.activity(), [&] {
        written = writeInBackground([&](BackgroundWork& work) {
            // Every picture is written beside its file before any is put in place: a failure, or
            // the program ending, leaves the old pictures as they were, never half a set of new
            // ones.
            SafeSaveSet files;
            for (int level = 0; level < count; ++level) {
                if (work.stopRequested())
                    return;
                files.add(
                    pictureFileBytes(levelPicture(levelSet.levels.at(level), scale, showBall)),
                    names.at(level));
                work.progress(level + 1, count);
            }
            if (!work.stopRequested())
                files.commit();
        });
    });
    if (written) {
        mContext.activity().announce(tr("exported the pictures of all levels to %1 through %2")
                                         .arg(shownName(names.first()), shownName(names.last())));
    }
}

void PictureCommands::copyLevelPicture(bool showBall) {
    const LevelSet levelSet = mDocument.levelSetToSave();
    const int current = mDocument.currentLevelIndex();
    QGuiApplication::clipboard()->setImage(
        levelPicture(levelSet.levels.at(current), clipboardScale, showBall));
    mContext.activity().announce(tr("copied the picture of level %1").arg(current + 1));
}

} // namespace krv
