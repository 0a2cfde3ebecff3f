// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "commands/recoverycopy.h"
#include "commands/recoveryfolder.h"
#include "commands/terminationsignals.h"

#include <QObject>

namespace krv {

class Prompts;
class MainWindow;

/**
 * Keeps the work of the editor's window beyond the end of its process: the recovery copy of its
 * unsaved changes, removed when the window closes after the user chose not to save them; the
 * offer of copies left by editors that ended unexpectedly, at start-up; and an orderly end on
 * SIGTERM, SIGHUP and SIGINT, which copies the work at once before the editor ends. When copies
 * cannot be written, the user is told once in a warning box, and the status line shows it for as
 * long as they cannot; a recovery folder that refuses copies or cannot be read is told so at
 * start, before the first change.
 */
class WorkRecovery : public QObject {
    Q_OBJECT

public:
    /** Guards the work of `window`, asking through `prompts`; both must outlive this. */
    WorkRecovery(MainWindow& window, Prompts& prompts,
                 const QString& folder = defaultRecoveryFolder());

    RecoveryCopy& copy() { return mCopy; }

    /**
     * Says first what keeps the recovery folder from holding copies or from being read, then
     * offers each copy left by an editor that is gone, newest first, until one is recovered; the
     * others stay for the next start. A damaged copy is reported in the error box. Returns false
     * when a termination signal came meanwhile: the editor is to end with exitCode().
     */
    bool offerLeftCopies();

    /** How the files named at start are opened. */
    enum class Opening {
        /** The first is read as a new, unsaved level set (`krv FILE`). */
        Read,
        /** The first is loaded as File, Load loads it (`krv --open FILE`, the file manager). */
        AsLoad,
    };

    /**
     * The start-up: offers the left copies, then opens the file named first in `arguments`, if
     * any, as `opening` says. When work was recovered, the file is not opened: the recovered work
     * stays in the window, unsaved, and the status line says that the file was not opened over
     * it. Nothing is asked after the offer. Returns false when a termination signal came
     * meanwhile.
     */
    bool startUp(const QStringList& arguments, Opening opening = Opening::Read);

    /** The status the program ends with after a termination signal; 0 before one. */
    int exitCode() const { return mExitCode; }

    /** What ending on `signal` does: the work copied at once, then the event loops ended. */
    void endBySignal(int signal);

private:
    MainWindow& mWindow;
    Prompts& mPrompts;
    void copyFailed(const QString& problem);
    /** Tells at start what a look at the recovery folder shows wrong with it. */
    void checkFolder();

    RecoveryCopy mCopy;
    TerminationSignals mSignals;
    int mExitCode = 0;
    bool mToldOfFailure = false;
    /** What the start found unreadable in the folder, told with the first failure, if any. */
    QString mFolderUnreadable;
    /** Whether offerLeftCopies() brought work back. */
    bool mRecovered = false;
};

} // namespace krv
