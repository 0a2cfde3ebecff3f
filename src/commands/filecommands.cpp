#include "filecommands.h"

#include "buildlauncher.h"
#include "copyintodir.h"
#include "documentfiles.h"
#include "levelfile/calculatorfile.h"
#include "model/editor.h"
#include "samefile.h"

#include <QDir>
#include <QFileInfo>

namespace krv {

namespace {

const QString modifiedQuestion = QStringLiteral("File has been modified, do you want to save?");
const QString overwriteQuestion = QStringLiteral("File exists, overwrite?");
const QString levelFileFilter = QStringLiteral("Asm Files (.z80, .asm) (*.asm *.z80)");
const QString levelFileSuffix = QStringLiteral("z80");

bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

} // namespace

FileCommands::FileCommands(Editor& editor, Prompts& prompts, BuildLauncher& launcher)
    : mEditor(editor)
    , mPrompts(prompts)
    , mLauncher(launcher)
    , mDownloadPage(DefaultDownloadPage) {
    mLoadRequest.Title = QStringLiteral("Open Level File");
    mLoadRequest.Filter = levelFileFilter;
    mLoadRequest.DefaultSuffix = levelFileSuffix;
    mLoadRequest.MustExist = true;

    mSaveRequest.Title = QStringLiteral("Save Level To...");
    mSaveRequest.Filter = levelFileFilter;
    mSaveRequest.DefaultSuffix = levelFileSuffix;
    mSaveRequest.InitialName = QStringLiteral("qkrvXXXX.z80");

    mExportRequest.Title = QStringLiteral("Export Calculator File");
    mExportRequest.Filter = QStringLiteral("TI-83 Programs (*.83p)");
    mExportRequest.DefaultSuffix = QStringLiteral("83p");
}

void FileCommands::New() {
    mEditor.NewLevelSet();
}

void FileCommands::Load() {
    // Cancelling the save dialog here means "do not save", not "do not load".
    if (mEditor.isModified() && mPrompts.confirm(modifiedQuestion))
        Save();

    const QString path = mPrompts.chooseOpenFile(mLoadRequest);
    if (path.isEmpty())
        return;
    mLoadRequest.InitialName = path;

    // The reader replaces the level set only once the whole file has been read, so a failure
    // leaves the editor, its LevelFile and its modified state as they were.
    const LevelFileContents read = ReadLevelFile(mEditor, path, &mActivity);
    // Save writes level source text, so a calculator file read is not the file to save to: the
    // first Save asks where.
    mEditor.setLevelFile(read.CalculatorFile ? QString() : path);
    mEditor.setModified(false);
    mEditor.setStatusMessage(QStringLiteral("Level %1 loaded").arg(QFileInfo(path).fileName()));
}

void FileCommands::Save() {
    if (mEditor.levelFile().isEmpty()) {
        SaveAs();
        return;
    }
    WriteLevelFile(mEditor, mEditor.levelFile(), &mActivity);
    mEditor.setStatusMessage(QStringLiteral("file saved"));
}

void FileCommands::SaveAs() {
    const QString path = mPrompts.chooseSaveFile(mSaveRequest);
    if (path.isEmpty())
        return;
    mSaveRequest.InitialName = path;

    if (QFileInfo::exists(path) && !mPrompts.confirm(overwriteQuestion))
        return;
    mEditor.setLevelFile(path);
    WriteLevelFile(mEditor, path, &mActivity);
}

void FileCommands::SaveCompile() {
    Save();
    // An empty LevelFile after Save means the user declined to save, so there is nothing to
    // build; that is the user's choice, not a failure.
    const QString levelFile = mEditor.levelFile();
    if (levelFile.isEmpty())
        return;

    const QString appDir = mEditor.appDir();
    const QDir tools(appDir);
    if (!isFile(tools.filePath(QStringLiteral("zasm.bat")))) {
        mPrompts.warn(QStringLiteral("DevPac83 not found in KRV directory\r\n"
                                     "if you need DevPac83 you can get it at ") +
                      mDownloadPage);
        return;
    }
    if (!isFile(tools.filePath(QStringLiteral("tasm.exe")))) {
        mPrompts.warn(QStringLiteral("Tasm not found in KRV directory\r\n"
                                     "if you need Tasm you can get it at ") +
                      mDownloadPage);
        return;
    }

    // The folders are compared as the file system sees them: a relative or otherwise differently
    // written path to AppDir must not make the file its own copy target, and on a case-sensitive
    // file system two folders whose names differ only in case are two folders.
    const QFileInfo level(levelFile);
    const QString copy = tools.filePath(level.fileName());
    if (!SameFile(level.absolutePath(), appDir) && !SameFile(levelFile, copy))
        CopyIntoDir(levelFile, tools.absolutePath());

    const QString fileName = level.fileName();
    const qsizetype dot = fileName.indexOf(u'.');
    // The tools expect the name up to the first dot; a name without one has no base name.
    const QString baseName = dot < 0 ? QString() : fileName.left(dot);
    mLauncher.startBuild(appDir, baseName);
}

void FileCommands::Export() {
    // The set as a save would write it, without touching the document: exporting is no save.
    mEditor.StoreLevel();
    const LevelSet levelSet = mEditor.levelSet();

    const QString path = mPrompts.chooseSaveFile(mExportRequest);
    if (path.isEmpty())
        return;
    mExportRequest.InitialName = path;
    if (QFileInfo::exists(path) && !mPrompts.confirm(overwriteQuestion))
        return;
    const Activity::BusyScope busy(&mActivity);
    SaveCalculatorFile(levelSet, path);
    mEditor.setStatusMessage(QStringLiteral("exported %1").arg(QFileInfo(path).fileName()));
}

bool FileCommands::Exit() {
    // A failed save throws past this, so the window stays open with the work still unsaved.
    if (mEditor.isModified() && mPrompts.confirm(modifiedQuestion))
        Save();
    return true;
}

void FileCommands::OpenCommandLineFile(const QStringList& arguments) {
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return;
    // Unlike Load, the file does not become LevelFile: the first Save asks where to save.
    ReadLevelFile(mEditor, arguments.first(), &mActivity);
}

} // namespace krv
