// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace krv {

class BuildLauncher;
class EditorContext;
class FileCommands;

/** The batch file that runs the build, and the assembler beside it, as the tools name them. */
inline const QString zasmFileName = QStringLiteral("zasm.bat");
inline const QString tasmFileName = QStringLiteral("tasm.exe");

/**
 * The first character of `name` that zasm.bat cannot be given on its command line: a space, or
 * one on which cmd splits the parameters, redirects or chains another command; a null QChar when
 * there is none.
 */
QChar characterZasmCannotTake(const QString& name);

/**
 * Save & Compile and the build tools folder it works in: the level set saved, copied into the
 * folder and the build started there through a BuildLauncher. Failures throw Error.
 */
class BuildCommands {
    Q_DECLARE_TR_FUNCTIONS(krv::BuildCommands)

public:
    /** Where the warnings about missing build tools send the user unless told otherwise. */
    inline static const QString defaultDownloadPage = QStringLiteral("https://www.ticalc.org/");

    /** `programDir` is the folder of the program file, ending in a separator. */
    BuildCommands(EditorContext& context, FileCommands& files, BuildLauncher& launcher,
                  const QString& programDir);

    void saveAndCompile();

    /**
     * The folder where Save & Compile looks for zasm.bat and tasm.exe, copies the level file and
     * runs the build: the folder the user chose; else the program's folder when it holds
     * zasm.bat, as a copy of the program that carries its tools has it; else the user's own
     * folder for them (userBuildToolsFolder). Never ends in a separator.
     */
    QString buildToolsFolder() const;
    /** The user's own build tools folder: the "krv/tools" folder of the user's data. */
    static QString userBuildToolsFolder();
    /** The build tools folder in use, made when it does not exist yet; throws Error if it cannot
     * be. */
    QString makeBuildToolsFolder() const;
    /** Asks for another build tools folder, opening at the one in use, and remembers it. */
    void chooseBuildToolsFolder();

    /** The address offered in the warnings about missing build tools. */
    void setDownloadPage(const QString& address) { mDownloadPage = address; }

private:
    /** Copies the saved level file into the tools folder unless it lies there already. */
    void copyIntoBuildToolsFolder(const QString& levelFile, const QString& folder);

    EditorContext& mContext;
    FileCommands& mFiles;
    BuildLauncher& mLauncher;
    QString mDownloadPage;
    QString mProgramDir;
};

} // namespace krv
