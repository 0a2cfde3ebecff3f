// SPDX-License-Identifier: GPL-2.0-or-later
#include "workrecovery.h"

#include "aboutdialog.h"
#include "commands/recoveryoffer.h"
#include "errorbox.h"
#include "mainwindow.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace krv {

WorkRecovery::WorkRecovery(MainWindow& window, Prompts& prompts, const QString& folder)
    : mWindow(window)
    , mPrompts(prompts)
    , mCopy(window.document(), window.context().fileWatch(), folder) {
    // The window closes only once the work is saved or the user chose to lose it.
    connect(&window, &MainWindow::closing, &mCopy, &RecoveryCopy::discard);
    connect(&mSignals, &TerminationSignals::received, this, &WorkRecovery::endBySignal);
    connect(&mCopy, &RecoveryCopy::copyFailed, this, &WorkRecovery::copyFailed);
    connect(&mCopy, &RecoveryCopy::copyRestored, this,
            [this] { mWindow.showRecoveryProblem(QString()); });
}

void WorkRecovery::copyFailed(const QString& problem) {
    mWindow.showRecoveryProblem(problem);
    // Once a run: the status line keeps saying it for as long as it lasts.
    if (mToldOfFailure || mExitCode != 0)
        return;
    mToldOfFailure = true;
    // One box says all that the start found.
    const QString unreadable = std::exchange(mFolderUnreadable, QString());
    const QString warning = tr("%1.\r\nShould the editor end unexpectedly, the changes since the "
                               "last save would be lost: save them to keep them.")
                                .arg(problem);
    mPrompts.warn(unreadable.isEmpty() ? warning : unreadable + QStringLiteral(".\r\n") + warning);
}

void WorkRecovery::checkFolder() {
    mFolderUnreadable = leftCopiesProblem(mCopy.folder());
    mCopy.checkFolder();
    if (const QString unreadable = std::exchange(mFolderUnreadable, QString());
        !unreadable.isEmpty())
        mPrompts.warn(unreadable + u'.');
}

bool WorkRecovery::offerLeftCopies() {
    // Said now rather than at the first change, when the work would already be at risk.
    checkFolder();
    if (mExitCode != 0)
        return false;
    // Copies an earlier version left in its own folder are offered as well.
    if (mCopy.folder() == QDir(defaultRecoveryFolder()).absolutePath())
        mCopy.moveLeftCopiesFrom(formerRecoveryFolder());
    QStringList untestable;
    std::vector<std::unique_ptr<LeftCopy>> left = mCopy.claimLeftCopies(&untestable);
    if (!untestable.isEmpty()) {
        QStringList names;
        for (const QString& path : untestable)
            names << pathForMessage(path);
        // Said once, at the start that finds them; they stay for their own user.
        mPrompts.warn(tr("Recovery copies left alone: %1. Each belongs to an editor whose lock "
                         "this user may not test, such as one that another user started with "
                         "these folders.")
                          .arg(names.join(QStringLiteral(", "))));
    }
    for (const std::unique_ptr<LeftCopy>& copy : left) {
        bool recovered = false;
        runUserAction(mPrompts,
                      [&] { recovered = offerLeftCopy(*copy, mWindow.context(), mCopy); });
        mRecovered = mRecovered || recovered;
        // One level set fits the window; the copies not offered stay for the next start.
        if (recovered || mExitCode != 0)
            break;
    }
    return mExitCode == 0;
}

bool WorkRecovery::startUp(const QStringList& arguments, Opening opening) {
    if (!offerLeftCopies())
        return false;
    const QString named = arguments.value(0);
    if (mRecovered && !named.isEmpty()) {
        // Opening the file would replace the work just recovered, or ask about saving it before
        // the window has even shown it. The work is shown, and the file waits for the user to
        // save the work first.
        mWindow.context().activity().announce(
            tr("%1 was not opened over the recovered work: save the work, then open the file")
                .arg(escapeForMessage(QFileInfo(named).fileName())));
        return true;
    }
    if (opening == Opening::AsLoad)
        mWindow.openFiles(arguments);
    else
        mWindow.openCommandLineFile(arguments);
    return mExitCode == 0;
}

void WorkRecovery::endBySignal(int signal) {
    if (mExitCode != 0)
        return;
    mExitCode = 128 + signal;
    mCopy.writeNow();
    // Every event loop running ends, a question's included (which then answers as Esc does), and
    // so does the main loop should it only be about to start.
    const int code = mExitCode;
    QCoreApplication::exit(code);
    QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}

} // namespace krv
