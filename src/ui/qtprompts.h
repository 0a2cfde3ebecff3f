// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "commands/prompts.h"

#include <QPointer>
#include <QWidget>

namespace krv {

/** The text of a question or warning as a message box shows it: "\r\n" becomes a line break. */
QString messageBoxText(const QString& message);

/**
 * The editor's questions as the user meets them: a confirmation box ("Confirm", question mark,
 * "&Yes" and "&No", Enter for Yes and Esc for No), a warning box ("Warning", exclamation mark,
 * one "OK") and the file open and save dialogs.
 */
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr);

    /** The window the boxes and dialogs are shown over. */
    void setParentWidget(QWidget* parent) { mParent = parent; }

    bool confirm(const QString& question) override;
    /** "Confirm", question mark, "&Yes", "&No" and "Cancel"; Enter is Yes, Esc is Cancel. */
    Answer askSave(const QString& question) override;
    void warn(const QString& message) override;
    /**
     * The error box: the program's title as caption, a stop icon, the message as errorBoxText()
     * gives it and "OK". Over the window only once that is shown; before, it stands on its own.
     */
    void showError(const QString& message) override;
    QString chooseOpenFile(const FileRequest& request) override;
    QString chooseSaveFile(const FileRequest& request) override;
    QString chooseFolder(const QString& title, const QString& start) override;
    int chooseLevel(int current, int count) override;
    /** "Recover Unsaved Work", question mark, "&Recover" (Enter) and "&Discard"; Esc keeps. */
    RecoveryAnswer askRecover(const QString& question) override;
    /** The PictureOptionsDialog: OK (Enter) and Cancel (Esc). */
    std::optional<PictureOptions> choosePictureOptions(const PictureOptions& offered,
                                                       int levelCount) override;

private:
    QPointer<QWidget> mParent;
};

} // namespace krv
