#pragma once

#include "activity.h"
#include "model/prompts.h"

#include <QString>
#include <QStringList>

namespace krv {

class BuildLauncher;
class Editor;

/**
 * The commands of the File menu: New, Load, Save, Save As, Save & Compile and Exit, and opening
 * the file named on the command line. Every question goes through Prompts and the build through
 * a BuildLauncher. Failures throw Error and end the command where it failed.
 */
class FileCommands {
public:
    /** Where the warnings about missing build tools send the user unless told otherwise. */
    inline static const QString DefaultDownloadPage = QStringLiteral("https://www.ticalc.org/");

    FileCommands(Editor& editor, Prompts& prompts, BuildLauncher& launcher);

    void New();
    void Load();
    /** Saves to LevelFile, or asks for a file through SaveAs() when there is none. */
    void Save();
    void SaveAs();
    void SaveCompile();
    /** Writes the level set as a TI-83 program file, asking where; LevelFile stays as it is. */
    void Export();
    /**
     * Offers to save unsaved changes. Returns true when the program may end: after No, after a
     * save, or when the save dialog was cancelled; a failed save throws, so the window stays.
     */
    bool Exit();
    /** Reads the first argument, if any, at start-up; `arguments` excludes the program itself. */
    void OpenCommandLineFile(const QStringList& arguments);

    /** The address offered in the warnings about missing build tools. */
    void setDownloadPage(const QString& address) { mDownloadPage = address; }

    /** The hourglass and the progress window of the commands that save and read. */
    Activity& activity() { return mActivity; }

    /** The two file dialogs' settings; each remembers the file chosen in it last. */
    const FileRequest& loadRequest() const { return mLoadRequest; }
    const FileRequest& saveRequest() const { return mSaveRequest; }
    const FileRequest& exportRequest() const { return mExportRequest; }

private:
    Editor& mEditor;
    Prompts& mPrompts;
    BuildLauncher& mLauncher;
    FileRequest mLoadRequest;
    FileRequest mSaveRequest;
    FileRequest mExportRequest;
    QString mDownloadPage;
    Activity mActivity;
};

} // namespace krv
