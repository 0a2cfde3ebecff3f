// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "prompts.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace krv {

class Activity;
class EditorContext;
class LevelFileWatch;
class LevelSetDocument;

/**
 * The commands of the File menu but Save & Compile and the pictures: New, Load, Save, Save As,
 * Export, Import and Exit, and opening the file named on the command line. Every question goes
 * through Prompts. Failures throw Error and end the command where it failed.
 */
class FileCommands {
public:
    explicit FileCommands(EditorContext& context);

    /** Starts a new level set, after offering to save unsaved changes. */
    void newFile();
    void load();
    /** Load with the open dialog showing calculator files (.83p) first. */
    void importCalculatorFile();
    /**
     * Saves to LevelFile, or asks for a file through SaveAs() when there is none. Returns whether
     * the level set was saved: false when the save dialog or the overwrite question was declined.
     */
    bool save();
    bool saveAs();
    /**
     * Saves as Save does or, without a level file, to a file asked for as Save As asks, without
     * its message; `checkName` sees the file first and throws to refuse it before anything is
     * written. Returns the file saved; empty when the save dialog, the overwrite question or the
     * question about another program's change was declined.
     */
    QString saveCheckingName(const std::function<void(const QString&)>& checkName);
    /** Writes the level set as a TI-83 program file, asking where; LevelFile stays as it is. */
    void exportCalculatorFile();
    /**
     * Offers to save unsaved changes. Returns true when the program may end: after No or after a
     * save. Cancel, or a save dialog cancelled after Yes, keeps the program; a failed save throws,
     * so the window stays as well.
     */
    bool confirmExit();
    /** Reads the first argument, if any, at start-up; `arguments` excludes the program itself. */
    void openCommandLineFile(const QStringList& arguments);

    /**
     * Loads `path` as Load does, after offering to save unsaved changes: a file from the recent
     * files, dropped on the window or opened by the file manager. A path that names no regular
     * file is said to be a folder, another kind of file or missing, without the question, and
     * is dropped from the recent files when it is in them.
     */
    void open(const QString& path);
    /** The files loaded or saved last, the newest first. */
    QStringList recentFiles() const;
    void clearRecentFiles();

    /** The two file dialogs' settings; each remembers the file chosen in it last. */
    const FileRequest& loadRequest() const { return mLoadRequest; }
    const FileRequest& saveRequest() const { return mSaveRequest; }
    const FileRequest& exportRequest() const { return mExportRequest; }

    /**
     * With unsaved changes, asks whether to save them first; true when the command may go on:
     * after No, or after Yes and a save that was done. A failed save throws. Yes saves as File,
     * Save does, after the window's takeTypedText.
     */
    bool offerToSave();

    /**
     * What makes the text still being typed in a field the document's, as leaving the field
     * would (the window's; it throws Error for a text that is no number). The commands that
     * replace or close the level set have no use for that text and do not run it, but the save
     * that they offer needs it, as Save does.
     */
    void setTakeTypedText(std::function<void()> takeTypedText) {
        mTakeTypedText = std::move(takeTypedText);
    }

private:
    void saveTo(const QString& path);
    /** Writes the level set to `path` and remembers the version written as the file's. */
    void writeTo(const QString& path);
    /** Warns that an interrupted save of `path` left `backup`, when there is one. */
    void warnOfInterruptedSave(const QString& path, const QString& backup);
    /** Reads `path` as Load does, without the question about unsaved changes. */
    void loadFile(const QString& path);
    EditorContext& mContext;
    LevelSetDocument& mDocument;
    Prompts& mPrompts;
    FileRequest mLoadRequest;
    FileRequest mSaveRequest;
    FileRequest mExportRequest;
    QString mLastExport; // the file the last export wrote, for the next suggestion
    Activity& mActivity;
    LevelFileWatch& mWatch;
    std::function<void()> mTakeTypedText;
};

} // namespace krv
