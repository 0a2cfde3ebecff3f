// SPDX-License-Identifier: GPL-2.0-or-later
#include "filecommands.h"

#include "buildlauncher.h"
#include "copyintodir.h"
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
    return QCoreApplication::translate("FileCommands",
                                       "File has been modified, do you want to save?");
}

QString levelFileFilter() {
    return QCoreApplication::translate("FileCommands", "Asm Files (.z80, .asm)");
}

const QStringList levelFilePatterns = {QStringLiteral("*.asm"), QStringLiteral("*.z80")};

QString calculatorFileFilter() {
    return QCoreApplication::translate("FileCommands", "TI-83 Programs (*.83p)");
}

const QString levelFileSuffix = QStringLiteral("z80");

bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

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
        return QCoreApplication::translate("FileCommands", "%1 is a folder.").arg(shown);
    if (info.exists())
        return QCoreApplication::translate("FileCommands", "%1 is not a regular file.").arg(shown);
    return QCoreApplication::translate("FileCommands", "%1 was not found.").arg(shown);
}

/** `folder` as the user knows it: native separators, and "~" for the home folder on Unix. */
QString homeRelative(const QString& folder) {
#ifdef Q_OS_UNIX
    const QString home = QDir::homePath();
    if (folder == home)
        return QStringLiteral("~");
    if (home != QStringLiteral("/") && folder.startsWith(home + u'/'))
        return QStringLiteral("~") + folder.mid(home.size());
#endif
    return QDir::toNativeSeparators(folder);
}

/** `text`, followed by word of `backup`, the one an interrupted save left, if any. */
QString withBackupNote(const QString& text, const QString& backup) {
    if (backup.isEmpty())
        return text;
    return QCoreApplication::translate("FileCommands",
                                       "%1; an interrupted save left the previous content in %2")
        .arg(text, escapeForMessage(QFileInfo(backup).fileName()));
}

// These cannot stand in a DOS file name, and the tools take a leading "-" for an option.
const QString refusedCharacters = QStringLiteral("\\/:*?");

/**
 * The base name that "zasm" is started with: the file name up to its first dot. Throws Error,
 * saying why and what would be built, for a name the build cannot take as it is.
 */
QString buildBaseName(const QString& levelFile) {
    const QFileInfo level(levelFile);
    const QString fileName = level.fileName();
    const qsizetype dot = fileName.indexOf(u'.');
    QString baseName = dot < 0 ? QString() : fileName.left(dot);
    const auto refuse = [&](const QString& why) {
        throw Error(QCoreApplication::translate(
                        "FileCommands", "Cannot build \"%1\": %2; the build would assemble \"%3\". "
                                        "Save the level set under a name like \"levels.z80\".")
                        .arg(escapeForMessage(fileName), why,
                             escapeForMessage(baseName + QStringLiteral(".z80"))));
    };
    for (const QChar c : fileName) {
        if (refusedCharacters.contains(c))
            refuse(
                QCoreApplication::translate(
                    "FileCommands", "the name holds \"%1\", which the DOS build tools cannot take")
                    .arg(c));
    }
    if (const QChar c = characterZasmCannotTake(fileName); !c.isNull()) {
        refuse(QCoreApplication::translate(
                   "FileCommands",
                   "the name holds \"%1\", which zasm.bat cannot take on its command "
                   "line")
                   .arg(c.isSpace() ? QStringLiteral(" ") : escapeForMessage(QString(c))));
    }
    if (fileName.startsWith(u'-'))
        refuse(QCoreApplication::translate(
            "FileCommands", "the name starts with \"-\", which the tools take for an option"));
    if (baseName != level.completeBaseName()) {
        refuse(dot < 0 ? QCoreApplication::translate(
                             "FileCommands", "the name has no extension, so zasm gets no name")
                       : QCoreApplication::translate(
                             "FileCommands", "zasm takes the name only up to its first dot"));
    }
    return baseName;
}

} // namespace

FileCommands::FileCommands(EditorContext& context, BuildLauncher& launcher,
                           const QString& programDir)
    : mContext(context)
    , mDocument(context.document())
    , mPrompts(context.prompts())
    , mLauncher(launcher)
    , mDownloadPage(defaultDownloadPage)
    , mProgramDir(programDir)
    , mActivity(context.activity())
    , mWatch(context.fileWatch()) {
    mLoadRequest.title = QCoreApplication::translate("FileCommands", "Open Level File");
    mLoadRequest.filter = levelFileFilter();
    mLoadRequest.patterns = levelFilePatterns;
    mLoadRequest.defaultSuffix = levelFileSuffix;
    mLoadRequest.mustExist = true;
    // Level packs are passed around as calculator files too; Load reads both, and any file the
    // user names.
    mLoadRequest.moreFilters = {
        {calculatorFileFilter(), {QStringLiteral("*.83p")}},
        {QCoreApplication::translate("FileCommands", "All Files"), {QStringLiteral("*")}}};

    mSaveRequest.title = QCoreApplication::translate("FileCommands", "Save Level To...");
    mSaveRequest.filter = levelFileFilter();
    mSaveRequest.patterns = levelFilePatterns;
    mSaveRequest.defaultSuffix = levelFileSuffix;
    mSaveRequest.initialName = QStringLiteral("qkrvXXXX.z80");

    mExportRequest.title = QCoreApplication::translate("FileCommands", "Export Calculator File");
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
    request.title = QCoreApplication::translate("FileCommands", "Import Calculator File");
    request.selectedFilter = 1;
    const QString path = mPrompts.chooseOpenFile(request);
    if (path.isEmpty())
        return;
    loadFile(path);
}

void FileCommands::open(const QString& path) {
    // What cannot be opened is said before anything is asked: there is nothing to save for.
    if (const QString problem = notALevelFile(path); !problem.isEmpty()) {
        mPrompts.warn(UserSettings::removeRecentFile(path)
                          ? QCoreApplication::translate(
                                "FileCommands", "%1 It has been removed from the recent files.")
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
    mActivity.announce(QCoreApplication::translate("FileCommands", "recent files cleared"));
}

void FileCommands::warnOfInterruptedSave(const QString& path, const QString& backup) {
    if (backup.isEmpty())
        return;
    // The file may end halfway through a save and still read as a level set: the user must know
    // before working on it.
    mPrompts.warn(QCoreApplication::translate(
                      "FileCommands",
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
    const LevelFileContents read = readLevelFile(mDocument, path, &mActivity, &bytes);
    const FileIdentity identity = withHashOf(before, bytes);
    // Save writes level source text, so a calculator file read is not the file to save to: the
    // first Save asks where.
    mDocument.setLevelFile(read.calculatorFile ? QString() : path);
    mWatch.follow(mDocument.levelFile(), identity);
    mDocument.setModified(false);
    UserSettings::addRecentFile(path);
    mActivity.announce(withBackupNote(QCoreApplication::translate("FileCommands", "Level %1 loaded")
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
    mActivity.announce(withBackupNote(QCoreApplication::translate("FileCommands", "file saved"),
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
    const QByteArray written = writeLevelFile(mDocument, path, &mActivity);
    mWatch.follow(path, identityOfWrittenFile(path, written));
    UserSettings::addRecentFile(path);
}

bool FileCommands::saveAs() {
    const QString path = mContext.chooseSaveTarget(mSaveRequest);
    if (path.isEmpty())
        return false;
    saveTo(path);
    mActivity.announce(withBackupNote(QCoreApplication::translate("FileCommands", "saved as %1")
                                          .arg(escapeForMessage(QFileInfo(path).fileName())),
                                      interruptedSaveBackup(path)));
    return true;
}

void FileCommands::saveAndCompile() {
    // The name is checked before anything is written, so a name the build cannot take leaves
    // neither a saved file nor a copy in the program's folder.
    QString levelFile = mDocument.levelFile();
    if (levelFile.isEmpty()) {
        levelFile = mContext.chooseSaveTarget(mSaveRequest);
        // Declining to save is the user's choice, not a failure: there is nothing to build.
        if (levelFile.isEmpty())
            return;
        buildBaseName(levelFile);
        saveTo(levelFile);
    } else {
        buildBaseName(levelFile);
        // Without the save there is nothing to build: the file is another program's.
        if (!save())
            return;
    }

    const QString folder = toolsFolder();
    const QDir tools(folder);
    const QString shownFolder = pathForMessage(folder);
    // What to put where, and the folder ready to put it in.
    const auto howToSetUp = [&] {
        QDir().mkpath(folder);
        return QCoreApplication::translate(
                   "FileCommands", "Put DevPac83's zasm.bat with its other files, and TASM's "
                                   "tasm.exe, into %1; File, Open Build Tools Folder opens it.")
            .arg(shownFolder);
    };
    if (!isFile(tools.filePath(QStringLiteral("zasm.bat")))) {
        mPrompts.warn(QCoreApplication::translate("FileCommands",
                                                  "DevPac83 not found in %1\r\n"
                                                  "if you need DevPac83 you can get it at "
                                                  "%2\r\n\r\n%3")
                          .arg(shownFolder, mDownloadPage, howToSetUp()));
        return;
    }
    if (!isFile(tools.filePath(QStringLiteral("tasm.exe")))) {
        mPrompts.warn(QCoreApplication::translate("FileCommands",
                                                  "Tasm not found in %1\r\n"
                                                  "if you need Tasm you can get it at "
                                                  "%2\r\n\r\n%3")
                          .arg(shownFolder, mDownloadPage, howToSetUp()));
        return;
    }

    copyIntoToolsFolder(levelFile, folder);

    // A build that cannot start is something to know, not a failure of the editor: the file is
    // saved and copied.
    const QString baseName = buildBaseName(levelFile);
    try {
        mLauncher.startBuild(folder + QLatin1Char('/'), baseName);
    } catch (const Error& error) {
        mPrompts.warn(error.text());
        return;
    }
    mActivity.announce(
        QCoreApplication::translate("FileCommands", "build started: zasm.bat %1 in %2")
            .arg(escapeForMessage(baseName), escapeForMessage(homeRelative(folder))));
}

void FileCommands::copyIntoToolsFolder(const QString& levelFile, const QString& folder) {
    // The folders are compared as the file system sees them: a relative or otherwise differently
    // written path to the tools folder must not make the file its own copy target, and on a
    // case-sensitive file system two folders whose names differ only in case are two folders.
    const QFileInfo level(levelFile);
    const QString copy = QDir(folder).filePath(level.fileName());
    if (sameFile(level.absolutePath(), folder) || sameFile(levelFile, copy))
        return;
    try {
        copyIntoDir(levelFile, QDir(folder).absolutePath());
    } catch (const CopyError& error) {
        throw Error(
            QCoreApplication::translate("FileCommands",
                                        "Cannot copy %1 into the build tools folder %2: %3")
                .arg(escapeForMessage(level.fileName()), pathForMessage(folder), error.cause()));
    }
}

QString FileCommands::userToolsFolder() {
    return UserSettings::dataFolder() + QStringLiteral("/tools");
}

QString FileCommands::toolsFolder() const {
    QString folder = UserSettings::buildToolsFolder();
    if (folder.isEmpty()) {
        const QDir program(mProgramDir);
        folder = isFile(program.filePath(QStringLiteral("zasm.bat"))) ? program.path()
                                                                      : userToolsFolder();
    }
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

QString FileCommands::makeToolsFolder() const {
    QString folder = toolsFolder();
    if (!QDir().mkpath(folder)) {
        throw Error(
            QCoreApplication::translate("FileCommands", "Cannot create the build tools folder %1")
                .arg(pathForMessage(folder)));
    }
    return folder;
}

void FileCommands::chooseToolsFolder() {
    const QString folder = mPrompts.chooseFolder(
        QCoreApplication::translate("FileCommands", "Build Tools Folder"), toolsFolder());
    if (folder.isEmpty())
        return;
    UserSettings::setBuildToolsFolder(QFileInfo(folder).absoluteFilePath());
    mActivity.announce(QCoreApplication::translate("FileCommands", "build tools folder: %1")
                           .arg(pathForMessage(toolsFolder())));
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
        saveCalculatorFile(levelSet, path, programName);
    }
    mLastExport = path;
    const QString fileName = escapeForMessage(QFileInfo(path).fileName());
    // The name rule cuts and drops characters; a name that only changed case needs no word.
    const QString baseName = QFileInfo(path).fileName().section(u'.', 0, 0).toUpper();
    if (programName != baseName) {
        mActivity.announce(
            QCoreApplication::translate("FileCommands", "exported %1: program name %2")
                .arg(fileName, programName));
    } else {
        mActivity.announce(
            QCoreApplication::translate("FileCommands", "exported %1").arg(fileName));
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
    readLevelFile(mDocument, arguments.first(), &mActivity);
}

} // namespace krv
