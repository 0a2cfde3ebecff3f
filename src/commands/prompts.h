// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace krv {

/** An entry of a file dialog's list of file types: the text shown and the patterns it matches. */
struct FileFilter {
    QString text;
    QStringList patterns;
};

/**
 * What a file dialog shows: its title, one filter entry (the text shown and the patterns it
 * matches), the extension added to a bare name.
 */
struct FileRequest {
    QString title;
    QString filter;                // the text shown, e.g. "Asm Files (.z80, .asm)"
    QStringList patterns;          // what it matches, e.g. "*.asm", "*.z80"
    QList<FileFilter> moreFilters; // further entries of the list, after the first
    QString defaultSuffix;         // without the dot
    QString initialName;           // file offered at first; empty for none
    bool mustExist = false;
    int selectedFilter = 0; // the entry chosen at first: 0 for filter, 1 for moreFilters[0]
};

/** What Export Pictures writes: which levels, into which files, at which scale. */
struct PictureOptions {
    bool allLevels = false; // else the current level alone
    bool sheet = false;     // with all levels: one picture of them all, else a file for each
    int scale = 1;          // device pixels to a board pixel: 1, 2 or 4

    friend bool operator==(const PictureOptions&, const PictureOptions&) = default;
};

/**
 * The questions the editor asks its user. The window answers them with message boxes and file
 * dialogs; tests answer them from a script.
 */
class Prompts {
public:
    enum class Answer { Yes, No, Cancel };
    /** The answers to the offer of work kept from an editor that was closed unexpectedly. */
    enum class RecoveryAnswer { Recover, Discard, Keep };

    virtual ~Prompts() = default;

    /** A Yes/No/Cancel question about saving; Esc and closing the box answer Cancel. */
    virtual Answer askSave(const QString& question) = 0;
    /** A Yes/No confirmation; true only for Yes. */
    virtual bool confirm(const QString& question) = 0;
    /** A warning with a single OK button. */
    virtual void warn(const QString& message) = 0;
    /** Reports why a user action failed, with a single OK button; the program then goes on. */
    virtual void showError(const QString& message) = 0;
    /** The file chosen to open, or an empty text when the dialog was cancelled. */
    virtual QString chooseOpenFile(const FileRequest& request) = 0;
    /** The file chosen to save to, or an empty text when the dialog was cancelled. */
    virtual QString chooseSaveFile(const FileRequest& request) = 0;
    /** The folder chosen in a folder dialog titled `title` that opens at `start`; empty when
     * cancelled. */
    virtual QString chooseFolder(const QString& title, const QString& start) = 0;
    /** A level number from 1 to `count`, offering `current`; 0 when the user cancelled. */
    virtual int chooseLevel(int current, int count) = 0;
    /**
     * Offers unsaved work that an editor left when it was closed unexpectedly: "Recover" (the
     * default), "Discard", or Keep when the box is left with Esc or closed, so that the work is
     * offered again at the next start.
     */
    virtual RecoveryAnswer askRecover(const QString& question) = 0;
    /**
     * What Export Pictures is to write of a set of `levelCount` levels, offering `offered` (the
     * last choices); nothing when the user cancelled. A sheet too large for one picture is not
     * taken.
     */
    virtual std::optional<PictureOptions> choosePictureOptions(const PictureOptions& offered,
                                                               int levelCount) = 0;
};

} // namespace krv
