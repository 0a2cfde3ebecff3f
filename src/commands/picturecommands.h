// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "backgroundwork.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

namespace krv {

class EditorContext;
class LevelSetDocument;

/**
 * The level pictures of the menus: Export Pictures (File) and Copy Level Picture (Edit). The
 * pictures are the render library's, as `krv-levels picture` makes them. The questions go
 * through Prompts; the files are written by the safe save, after the same overwrite questions as
 * every other file. Failures throw Error.
 */
class PictureCommands {
    Q_DECLARE_TR_FUNCTIONS(krv::PictureCommands)

public:
    /** The scale of the picture Copy Level Picture puts on the clipboard. */
    static constexpr int clipboardScale = 2;

    explicit PictureCommands(EditorContext& context);

    /**
     * Asks what to write (PictureOptions, offering the last choices) and where, then writes the
     * pictures, with the ball marker when `showBall`. A file for each level is named after the
     * chosen file with the level's number, "NAME-01.png" (three digits for more than 99
     * levels); when any of them exists already, one question names the first and how many, and
     * nothing is written unless the user agrees. The pictures of all levels are written off the
     * window's thread, the progress window counting them, while the window paints and takes no
     * input.
     */
    void exportPictures(bool showBall);

    /** Puts the current level's picture (clipboardScale) on the clipboard and says so. */
    void copyLevelPicture(bool showBall);

    /** The file names a file for each of `count` levels takes, from the chosen `path`. */
    static QStringList levelFileNames(const QString& path, int count);

    /** The choices offered next: the last ones made in this session. */
    const PictureOptions& lastOptions() const { return mOptions; }
    const FileRequest& request() const { return mRequest; }

private:
    /** Writes one picture per level, unless the user declines to overwrite one of them. */
    void writeLevelFiles(const QString& path, bool showBall);
    /**
     * Runs `work`, which writes pictures from copies of what it needs, off the window's thread
     * with the progress window showing; false when the program began to end meanwhile.
     */
    bool writeInBackground(const BackgroundWork::Work& work);

    EditorContext& mContext;
    const LevelSetDocument& mDocument;
    Prompts& mPrompts;
    PictureOptions mOptions;
    FileRequest mRequest;
};

} // namespace krv
