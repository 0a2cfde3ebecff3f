// SPDX-License-Identifier: GPL-2.0-or-later
#include "recoveryoffer.h"

#include "editorcontext.h"
#include "leftcopy.h"
#include "levelfile/fileerror.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/readfile.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "recoverycopy.h"
#include "recoverycopyfile.h"

#include <QCoreApplication>
#include <QLocale>

namespace krv {

namespace {

/**
 * What the copy holds, told apart from other copies: the file it belongs to or a new set, the
 * set's name and how many levels it has.
 */
QString workDescription(const RecoveryContents& contents, const LevelSet& levelSet) {
    const qsizetype count = levelSet.levels.size();
    const QString levels =
        QCoreApplication::translate("krv::LeftCopy", "%n levels", nullptr, int(count));
    const QString name = quoteForMessage(savedLevelSetName(levelSet.name));
    // Both forms pass their values in a single arg() call, so a "%2" inside a name or path stays
    // text and is not filled in by the next value.
    if (contents.levelFile.isEmpty())
        return QCoreApplication::translate("krv::LeftCopy", "a new level set \"%1\" with %2")
            .arg(name, levels);
    return QCoreApplication::translate("krv::LeftCopy", "%1 (level set \"%2\" with %3)")
        .arg(pathForMessage(contents.levelFile), name, levels);
}

QString recoveryQuestion(const RecoveryContents& contents, const LevelSet& levelSet) {
    // The time as the user's locale writes a date and time, in the user's time zone.
    const QString time = QLocale().toString(contents.time.toLocalTime(), QLocale::ShortFormat);
    return QCoreApplication::translate(
               "krv::LeftCopy", "The editor was closed unexpectedly while %1 had unsaved changes. "
                                "They were copied at %2.\r\n\r\nRecover them?")
        .arg(workDescription(contents, levelSet), time);
}

} // namespace

// The copy is read and checked in full before the user is asked, and the document is touched only
// after Recover, so a damaged copy leaves the open work as it was. Each outcome handled here ends
// with release(), setAside() or discard() on the copy; a new one needs the same.
bool offerLeftCopy(LeftCopy& copy, EditorContext& context, RecoveryCopy& own) {
    LevelSetDocument& document = context.document();
    RecoveryContents contents;
    LevelFileContents levels;
    const QString name = pathForMessage(copy.path());
    try {
        contents = parseRecoveryCopy(readFileBytes(copy.path()));
        levels = parseLevelText(contents.levelText);
        // Text may parse without a settings line. Thrown inside the try, this and the check below
        // lead to the same setting aside as text that does not parse.
        if (!levels.settingsLineFound)
            throw Error(QCoreApplication::translate("krv::LeftCopy", "it holds no level data"));
        if (const QString problem = levelSetProblem(levels.levels); !problem.isEmpty())
            throw Error(problem);
    } catch (const FileError& error) {
        // Not damaged, only not this user's to read: it stays for whoever may read it.
        copy.release();
        throw Error(QCoreApplication::translate(
                        "krv::LeftCopy",
                        "The recovery copy %1 cannot be read (%2); it is left where it "
                        "is")
                        .arg(name, error.reason()));
    } catch (const Error& error) {
        // Set aside before the message is built, since the message names the new path.
        const QString aside = copy.setAside();
        throw Error(QCoreApplication::translate(
                        "krv::LeftCopy",
                        "The recovery copy %1 cannot be read (%2); it has been kept "
                        "as %3")
                        .arg(name, error.text(), pathForMessage(aside)));
    }

    QString question = recoveryQuestion(contents, levels.levels);
    // Another host's editor cannot be ruled out from here, so the question says so and the user's
    // answer decides.
    if (const QString host = copy.otherHost(); !host.isEmpty()) {
        question += QCoreApplication::translate(
                        "krv::LeftCopy", "\r\n\r\nThe copy was made by an editor on %1, which has "
                                         "not changed it for a day; make sure it is no longer open "
                                         "there.")
                        .arg(escapeForMessage(host));
    }
    switch (context.prompts().askRecover(question)) {
    case Prompts::RecoveryAnswer::Keep:
        copy.release();
        return false;
    case Prompts::RecoveryAnswer::Discard:
        copy.discard();
        return false;
    case Prompts::RecoveryAnswer::Recover:
        break;
    }

    document.adoptLevelSet(levels.levels, levels.nameLineFound);
    // Must come before writeNow(), which copies only a document with unsaved changes: without the
    // mark it would remove this editor's copy and still report success, and the left copy would
    // then be discarded too.
    document.setModified(true);
    document.setLevelFile(contents.levelFile);
    // Follows the file with the version recorded in the copy, not the one on disk now, because the
    // recovered work is based on that version. This too precedes writeNow(), whose copy takes its
    // file version from the watch.
    context.fileWatch().follow(contents.levelFile, contents.identity);
    context.activity().announce(
        QCoreApplication::translate("krv::LeftCopy", "unsaved work recovered"));
    // The left copy goes only once this editor's copy of the same work is on disk.
    if (own.writeNow())
        copy.discard();
    else
        copy.release();
    // True even when writeNow() failed: the work is in the document by then, and the released copy
    // still holds it on disk.
    return true;
}

} // namespace krv
