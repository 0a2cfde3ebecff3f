// SPDX-License-Identifier: GPL-2.0-or-later
#include "buildcommands.h"

#include "buildlauncher.h"
#include "copyintodir.h"
#include "editorcontext.h"
#include "filecommands.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "samefile.h"
#include "usersettings.h"

#include <QDir>
#include <QFileInfo>

namespace krv {

namespace {

bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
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
        throw Error(
            QCoreApplication::translate("krv::BuildCommands",
                                        "Cannot build \"%1\": %2; the build would assemble \"%3\". "
                                        "Save the level set under a name like \"levels.z80\".")
                .arg(escapeForMessage(fileName), why,
                     escapeForMessage(baseName + QStringLiteral(".z80"))));
    };
    for (const QChar c : fileName) {
        if (refusedCharacters.contains(c))
            refuse(QCoreApplication::translate(
                       "krv::BuildCommands",
                       "the name holds \"%1\", which the DOS build tools cannot take")
                       .arg(c));
    }
    if (const QChar c = characterZasmCannotTake(fileName); !c.isNull()) {
        refuse(QCoreApplication::translate(
                   "krv::BuildCommands",
                   "the name holds \"%1\", which zasm.bat cannot take on its command "
                   "line")
                   .arg(c.isSpace() ? QStringLiteral(" ") : escapeForMessage(QString(c))));
    }
    if (fileName.startsWith(u'-'))
        refuse(QCoreApplication::translate(
            "krv::BuildCommands",
            "the name starts with \"-\", which the tools take for an option"));
    if (baseName != level.completeBaseName()) {
        refuse(dot < 0
                   ? QCoreApplication::translate("krv::BuildCommands",
                                                 "the name has no extension, so zasm gets no name")
                   : QCoreApplication::translate("krv::BuildCommands",
                                                 "zasm takes the name only up to its first dot"));
    }
    return baseName;
}

} // namespace

QChar characterZasmCannotTake(const QString& name) {
    // The batch file receives the base name on a command line that cmd parses; these characters
    // would split it into several parameters, redirect, or chain another command.
    static const QString unsafeCharacters = QStringLiteral("&|<>^%!\"(),;=");
    for (const QChar c : name) {
        if (c.isSpace() || unsafeCharacters.contains(c))
            return c;
    }
    return {};
}

BuildCommands::BuildCommands(EditorContext& context, FileCommands& files, BuildLauncher& launcher,
                             const QString& programDir)
    : mContext(context)
    , mFiles(files)
    , mLauncher(launcher)
    , mDownloadPage(defaultDownloadPage)
    , mProgramDir(programDir) {}

void BuildCommands::saveAndCompile() {
    // The name is checked before anything is written, so a name the build cannot take leaves
    // neither a saved file nor a copy in the program's folder. Declining to save, or to write over
    // another program's change, is the user's choice, not a failure: there is nothing to build.
    const QString levelFile =
        mFiles.saveCheckingName([](const QString& path) { buildBaseName(path); });
    if (levelFile.isEmpty())
        return;

    const QString folder = buildToolsFolder();
    const QDir tools(folder);
    const QString shownFolder = pathForMessage(folder);
    // What to put where, and the folder ready to put it in.
    const auto howToSetUp = [&] {
        QDir().mkpath(folder);
        return tr("Put DevPac83's zasm.bat with its other files, and TASM's "
                  "tasm.exe, into %1; File, Open Build Tools Folder opens it.")
            .arg(shownFolder);
    };
    if (!isFile(tools.filePath(zasmFileName))) {
        mContext.prompts().warn(tr("DevPac83 not found in %1\r\n"
                                   "if you need DevPac83 you can get it at "
                                   "%2\r\n\r\n%3")
                                    .arg(shownFolder, mDownloadPage, howToSetUp()));
        return;
    }
    if (!isFile(tools.filePath(tasmFileName))) {
        mContext.prompts().warn(tr("Tasm not found in %1\r\n"
                                   "if you need Tasm you can get it at "
                                   "%2\r\n\r\n%3")
                                    .arg(shownFolder, mDownloadPage, howToSetUp()));
        return;
    }

    copyIntoBuildToolsFolder(levelFile, folder);

    // A build that cannot start is something to know, not a failure of the editor: the file is
    // saved and copied.
    const QString baseName = buildBaseName(levelFile);
    try {
        mLauncher.startBuild(folder + QLatin1Char('/'), baseName);
    } catch (const Error& error) {
        mContext.prompts().warn(error.text());
        return;
    }
    mContext.activity().announce(
        tr("build started: zasm.bat %1 in %2")
            .arg(escapeForMessage(baseName), escapeForMessage(homeRelative(folder))));
}

void BuildCommands::copyIntoBuildToolsFolder(const QString& levelFile, const QString& folder) {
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
            tr("Cannot copy %1 into the build tools folder %2: %3")
                .arg(escapeForMessage(level.fileName()), pathForMessage(folder), error.cause()));
    }
}

QString BuildCommands::userBuildToolsFolder() {
    return UserSettings::dataFolder() + QStringLiteral("/tools");
}

QString BuildCommands::buildToolsFolder() const {
    QString folder = UserSettings::chosenBuildToolsFolder();
    if (folder.isEmpty()) {
        const QDir program(mProgramDir);
        folder = isFile(program.filePath(zasmFileName)) ? program.path() : userBuildToolsFolder();
    }
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

QString BuildCommands::makeBuildToolsFolder() const {
    QString folder = buildToolsFolder();
    if (!QDir().mkpath(folder)) {
        throw Error(tr("Cannot create the build tools folder %1").arg(pathForMessage(folder)));
    }
    return folder;
}

void BuildCommands::chooseBuildToolsFolder() {
    const QString folder =
        mContext.prompts().chooseFolder(tr("Build Tools Folder"), buildToolsFolder());
    if (folder.isEmpty())
        return;
    UserSettings::setChosenBuildToolsFolder(QFileInfo(folder).absoluteFilePath());
    mContext.activity().announce(
        tr("build tools folder: %1").arg(pathForMessage(buildToolsFolder())));
}

} // namespace krv
