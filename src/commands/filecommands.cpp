// SPDX-License-Identifier: GPL-2.0-or-later
#include "filecommands.h"

#include "documentfiles.h"
#include "editorcontext.h"
#include "levelfile/calculatorfile.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "samefile.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace krv {

namespace {

// Functions, not constants: a text is translated when it is used, after start-up has installed
// the translators.
QString modifiedQuestion() {
    return QCoreApplication::translate("krv::FileCommands",
                                       "File has been modified, do you want to save?");
}

QString levelFileFilter() {
    return QCoreApplication::translate("krv::FileCommands", "Asm Files (.z80, .asm)");
}

const QStringList levelFilePatterns = {QStringLiteral("*.asm"), QStringLiteral("*.z80")};

QString calculatorFileFilter() {
    return QCoreApplication::translate("krv::FileCommands", "TI-83 Programs (*.83p)");
}

const QString levelFileSuffix = QStringLiteral("z80");

/**
 * Why `path` cannot be opened as a level file, in a sentence that names it: it is a folder,
 * something else that is no regular file (a FIFO, a device), or nothing at all. Empty for a
 * regular file.
 */
QString notALevelFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile())
        return {};
    const QString shown = pathForMessage(path);
    if (info.isDir())
        return QCoreApplication::translate("krv::FileCommands", "%1 is a folder.").arg(shown);
    if (info.exists())
        return QCoreApplication::translate("krv::FileCommands", "%1 is not a regular file.")
            .arg(shown);
    return QCoreApplication::translate("krv::FileCommands", "%1 was not found.").arg(shown);
}

/** `text`, followed by word of `backup`, the one an interrupted save left, if any. */
QString withBackupNote(const QString& text, const QString& backup) {
    if (backup.isEmpty())
        return text;
    return QCoreApplication::translate("krv::FileCommands",
                                       "%1; an interrupted save left the previous content in %2")
        .arg(text, escapeForMessage(QFileInfo(backup).fileName()));
}

} // namespace

FileCommands::FileCommands(EditorContext& context)
    : mContext(context)
    , mDocument(context.document())
    , mPrompts(context.prompts())
    , mActivity(context.activity())
    , mWatch(context.fileWatch()) {
    mLoadRequest.title = QCoreApplication::translate("krv::FileCommands", "Open Level File");
    mLoadRequest.filter = levelFileFilter();
    mLoadRequest.patterns = levelFilePatterns;
    mLoadRequest.defaultSuffix = levelFileSuffix;
    mLoadRequest.mustExist = true;
    // Level packs are passed around as calculator files too; Load reads both, and any file the
    // user names.
    mLoadRequest.moreFilters = {
        {calculatorFileFilter(), {QStringLiteral("*.83p")}},
        {QCoreApplication::translate("krv::FileCommands", "All Files"), {QStringLiteral("*")}}};

    mSaveRequest.title = QCoreApplication::translate("krv::FileCommands", "Save Level To...");
    mSaveRequest.filter = levelFileFilter();
    mSaveRequest.patterns = levelFilePatterns;
    mSaveRequest.defaultSuffix = levelFileSuffix;
    mSaveRequest.initialName = QStringLiteral("qkrvXXXX.z80");

    mExportRequest.title =
        QCoreApplication::translate("krv::FileCommands", "Export Calculator File");
    mExportRequest.filter = calculatorFileFilter();
    mExportRequest.patterns = {QStringLiteral("*.83p")};
    mExportRequest.defaultSuffix = QStringLiteral("83p");
}

bool FileCommands::offerToSave() {
    if (!mDocument.isModified())
        return true;
    switch (mPrompts.askSave(modifiedQuestion())) {
    case Prompts::Answer::Yes:
        if (mTakeTypedText)
            mTakeTypedText();
        return save();
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    return false;
}

void FileCommands::newFile() {
    if (!offerToSave())
        return;
    mDocument.newLevelSet();
    mWatch.follow(QString(), FileIdentity());
}

void FileCommands::load() {
    if (!offerToSave())
        return;

    const QString path = mPrompts.chooseOpenFile(mLoadRequest);
    if (path.isEmpty())
        return;
    loadFile(path);
}

void FileCommands::importCalculatorFile() {
    if (!offerToSave())
        return;
    // The open dialog, remembering its file as Load's does, with the calculator files shown.
    FileRequest request = mLoadRequest;
    request.title = QCoreApplication::translate("krv::FileCommands", "Import Calculator File");
    request.selectedFilter = 1;
    const QString path = mPrompts.chooseOpenFile(request);
    if (path.isEmpty())
        return;
    loadFile(path);
}

void FileCommands::open(const QString& path) {
    // What cannot be opened is said before anything is asked: there is nothing to save for.
    if (const QString problem = notALevelFile(path); !problem.isEmpty()) {
        mPrompts.warn(
            UserSettings::removeRecentFile(path)
                ? QCoreApplication::translate("krv::FileCommands",
                                              "%1 It has been removed from the recent files.")
                      .arg(problem)
                : problem);
        return;
    }
    if (!offerToSave())
        return;
    loadFile(path);
}

QStringList FileCommands::recentFiles() const {
    return UserSettings::recentFiles();
}

void FileCommands::clearRecentFiles() {
    UserSettings::clearRecentFiles();
    mActivity.announce(QCoreApplication::translate("krv::FileCommands", "recent files cleared"));
}

void FileCommands::warnOfInterruptedSave(const QString& path, const QString& backup) {
    if (backup.isEmpty())
        return;
    // The file may end halfway through a save and still read as a level set: the user must know
    // before working on it.
    mPrompts.warn(QCoreApplication::translate(
                      "krv::FileCommands",
                      "A save of %1 was interrupted, and its previous content was left "
                      "in %2 beside it. The file may be incomplete: compare the two "
                      "before you save it.")
                      .arg(pathForMessage(path), escapeForMessage(QFileInfo(backup).fileName())));
}

void FileCommands::loadFile(const QString& path) {
    mLoadRequest.initialName = path;
    const QString backup = interruptedSaveBackup(path);
    warnOfInterruptedSave(path, backup);

    // The file's stat is taken before it is read, and the hash from the bytes parsed: should
    // another program change the file meanwhile, the two disagree and Save asks rather than
    // writing over that change.
    const FileIdentity before = statOfFile(path);
    // The reader replaces the level set only once the whole file has been read, so a failure
    // leaves the editor, its LevelFile and its modified state as they were.
    QByteArray bytes;
    const LevelFileContents read = loadDocument(mDocument, path, &mActivity, &bytes);
    const FileIdentity identity = withHashOf(before, bytes);
    // Save writes level source text, so a calculator file read is not the file to save to: the
    // first Save asks where.
    mDocument.setLevelFile(read.calculatorFile ? QString() : path);
    mWatch.follow(mDocument.levelFile(), identity);
    mDocument.setModified(false);
    UserSettings::addRecentFile(path);
    mActivity.announce(
        withBackupNote(QCoreApplication::translate("krv::FileCommands", "Level %1 loaded")
                           .arg(escapeForMessage(QFileInfo(path).fileName())),
                       backup));
}

bool FileCommands::save() {
    if (mDocument.levelFile().isEmpty())
        return saveAs();
    // Declining to write over another program's change keeps the work unsaved.
    if (!mWatch.mayOverwrite(mDocument.levelFile()))
        return false;
    writeTo(mDocument.levelFile());
    mActivity.announce(
        withBackupNote(QCoreApplication::translate("krv::FileCommands", "file saved"),
                       interruptedSaveBackup(mDocument.levelFile())));
    return true;
}

void FileCommands::saveTo(const QString& path) {
    // The name changes only once the file is written: after a failed write, the level file is
    // still the one the editor knows, and a later Save does not write over a file it never saw.
    writeTo(path);
    mDocument.setLevelFile(path);
}

void FileCommands::writeTo(const QString& path) {
    const QByteArray written = saveDocument(mDocument, path, &mActivity);
    mWatch.follow(path, identityOfWrittenFile(path, written));
    UserSettings::addRecentFile(path);
}

QString FileCommands::saveCheckingName(const std::function<void(const QString&)>& checkName) {
    QString levelFile = mDocument.levelFile();
    if (levelFile.isEmpty()) {
        levelFile = mContext.chooseSaveTarget(mSaveRequest);
        if (levelFile.isEmpty())
            return {};
        checkName(levelFile);
        saveTo(levelFile);
    } else {
        checkName(levelFile);
        if (!save())
            return {};
    }
    return levelFile;
}

bool FileCommands::saveAs() {
    const QString path = mContext.chooseSaveTarget(mSaveRequest);
    if (path.isEmpty())
        return false;
    saveTo(path);
    mActivity.announce(
        withBackupNote(QCoreApplication::translate("krv::FileCommands", "saved as %1")
                           .arg(escapeForMessage(QFileInfo(path).fileName())),
                       interruptedSaveBackup(path)));
    return true;
}

void FileCommands::exportCalculatorFile() {
    // The set as a save would write it, without touching the document: exporting is no save.
    const LevelSet levelSet = mDocument.levelSetToSave();

    mExportRequest.initialName =
        mContext.exportSuggestion(mExportRequest.defaultSuffix, mLastExport);
    const QString path = mContext.chooseExportTarget(mExportRequest);
    if (path.isEmpty())
        return;
    const QString programName = calculatorProgramName(path);
    {
        const Activity::BusyScope busy(&mActivity);
        writeCalculatorFile(levelSet, path, programName);
    }
    mLastExport = path;
    const QString fileName = escapeForMessage(QFileInfo(path).fileName());
    // The name rule cuts and drops characters; a name that only changed case needs no word.
    if (programName != programNameSource(path)) {
        mActivity.announce(
            QCoreApplication::translate("krv::FileCommands", "exported %1: program name %2")
                .arg(fileName, programName));
    } else {
        mActivity.announce(
            QCoreApplication::translate("krv::FileCommands", "exported %1").arg(fileName));
    }
}

bool FileCommands::confirmExit() {
    // A failed save throws past this, so the window stays open with the work still unsaved.
    return offerToSave();
}

void FileCommands::openCommandLineFile(const QStringList& arguments) {
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return;
    warnOfInterruptedSave(arguments.first(), interruptedSaveBackup(arguments.first()));
    // Unlike Load, the file does not become LevelFile: the first Save asks where to save.
    loadDocument(mDocument, arguments.first(), &mActivity);
}

} // namespace krv
