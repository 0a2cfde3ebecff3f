// SPDX-License-Identifier: GPL-2.0-or-later
// KRV, the Karvelin level editor: the program's entry.

#include "commands/systemlauncher.h"
#include "errorbox.h"
#include "levelfile/filename.h"
#include "mainwindow.h"
#include "qtprompts.h"
#include "readprogresswindow.h"
#include "resourceimages.h"
#include "translators.h"
#include "uistyle.h"
#include "versioninfo.h"
#include "workrecovery.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

namespace {

void setApplicationInfo() {
    QCoreApplication::setApplicationName(krv::applicationTitle);
    QCoreApplication::setApplicationVersion(krv::VersionInfo::fileVersion());
}

// The translations lie beside the program as installed (KRV_TRANSLATIONS, relative to its folder)
// or, in a build tree, in the "translations" folder next to it.
void installTranslators() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    krv::installTranslators(
        {QDir::cleanPath(programFolder.filePath(QStringLiteral(KRV_TRANSLATIONS))),
         programFolder.filePath(QStringLiteral("translations"))});
}

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "krv::CommandLine", "Level editor for the TI-83 game \"Karvelin\"."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        QCommandLineOption(QStringLiteral("open"),
                           QCoreApplication::translate(
                               "krv::CommandLine",
                               "Open the file as File, Load does: saved to itself with Ctrl+S, and "
                               "listed in the recent files. Without it, the file is read as a new, "
                               "unsaved level set.")));
    // The argument's name heads its line under "Arguments:" in the help, so it is translated too.
    parser.addPositionalArgument(
        QCoreApplication::translate("krv::CommandLine", "file"),
        QCoreApplication::translate("krv::CommandLine", "A level file to open at start."),
        QCoreApplication::translate("krv::CommandLine", "[file]"));
}

// The options QApplication and its platform plugins take out of the arguments themselves (those of
// Qt 6's QGuiApplication, QApplication and the xcb plugin). The editor's own reading of the
// command line comes before any of them has run, so it lets them through; only --help-all lists
// them.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowicon", true},
    {"icon", true},
    {"qwindowtitle", true},
    {"title", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"widgetcount", false},
    {"qdevel", false},
    {"qdebug", false},
};

void describeQtOptions(QCommandLineParser& parser, bool listed) {
    for (const QtOption& qtOption : qtOptions) {
        QCommandLineOption option(
            QString::fromLatin1(qtOption.name),
            QCoreApplication::translate("krv::CommandLine", "An option of Qt itself."));
        if (qtOption.takesValue)
            option.setValueName(QCoreApplication::translate("krv::CommandLine", "value"));
        if (!listed)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void writeOut(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

/** Whether `name` (an argument without its dashes and any "=value") names an option. */
bool isKnownOption(const QString& name) {
    QCommandLineParser probe;
    probe.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    describeOptions(probe);
    describeQtOptions(probe, false);
    probe.parse({QStringLiteral("krv"), QStringLiteral("--") + name});
    return probe.unknownOptionNames().isEmpty();
}

bool takesValue(const QString& name) {
    return std::any_of(std::begin(qtOptions), std::end(qtOptions), [&](const QtOption& option) {
        return name == QLatin1String(option.name) && option.takesValue;
    });
}

/**
 * The arguments with the options first and the file names after a "--": a word that begins with a
 * dash but is no option of the editor's or of Qt's ("-x.z80") names a file, as does every word
 * after a "--". Qt's options keep the value that follows them.
 */
QStringList withFilesLast(const QStringList& arguments) {
    QStringList options = arguments.mid(0, 1);
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            files += arguments.mid(i + 1);
            break;
        }
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            files << argument;
            continue;
        }
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        if (!isKnownOption(name)) {
            files << argument;
            continue;
        }
        options << argument;
        if (takesValue(name) && !argument.contains(QLatin1Char('='))) {
            // The last word, left without its value, is said to be so.
            if (i + 1 == arguments.size())
                return options;
            options << arguments.at(++i);
        }
    }
    if (!files.isEmpty())
        options << QStringLiteral("--") << files;
    return options;
}

/** What the command line asks for: the exit status when it is answered without the editor. */
struct CommandLine {
    std::optional<int> exitStatus;
    QStringList files;
    /** --open: the files are opened as File, Load opens one. */
    bool openAsLoad = false;
};

// Reads the command line before the window system is reached, so that --help, --version and an
// option without its value are answered without a display (QApplication aborts the program when it
// finds none). Qt's own options are single-dash words, so a single-dash word is read as one option.
CommandLine readCommandLine(int argc, char* argv[]) {
    // A core application reaches no window system. Its arguments are the file names as the
    // system has them: on Windows from the UTF-16 command line, of which argv holds only the
    // ANSI code page's lossy copy ("?" for a letter outside it).
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    describeOptions(parser);
    describeQtOptions(parser, false);
    if (!parser.parse(withFilesLast(arguments))) {
        // The message is translated (Qt's part by qtbase_xx.qm).
        installTranslators();
        const QString program = QFileInfo(arguments.value(0, QStringLiteral("krv"))).fileName();
        writeOut(stderr, QCoreApplication::translate(
                             "krv::CommandLine", "%1: %2\nTry '%1 --help' for more information.\n")
                             .arg(program, parser.errorText()));
        return {1, {}, false};
    }
    const bool help =
        parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    if (!help && !parser.isSet(QStringLiteral("version")))
        return {std::nullopt, parser.positionalArguments(), parser.isSet(QStringLiteral("open"))};

    setApplicationInfo();
    installTranslators();
    if (help) {
        // Described again now that the translators are in: the help is in the user's language.
        // Its usage line names the program as it was started, from the application object.
        QCommandLineParser described;
        describeOptions(described);
        describeQtOptions(described, parser.isSet(QStringLiteral("help-all")));
        writeOut(stdout, described.helpText());
    } else {
        writeOut(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    }
    return {std::fflush(stdout) == 0 ? 0 : 1, {}, false};
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;

    QApplication app(argc, argv);
    setApplicationInfo();
    installTranslators();
    QApplication::setDesktopFileName(QStringLiteral(KRV_APP_ID));
    krv::installProgramStyle();
    krv::installWindowFont();
    QApplication::setWindowIcon(krv::programIcon());

    // The main window, and the progress window that waits hidden until a build runs; the About
    // box is made when it is first asked for.
    krv::QtPrompts prompts;
    krv::SystemLauncher launcher;
    krv::MainWindow frmMain(prompts, launcher);
    prompts.setParentWidget(&frmMain);
    krv::ReadProgressWindow frmWait;
    frmWait.follow(frmMain.context().activity());

    // A file name that cannot reach the file system byte for byte (where names are bytes, as on
    // Linux) is refused, not opened as another file. Work left by an editor that ended unexpectedly
    // is offered before a file named on the command line is read.
    QStringList arguments = commandLine.files;
    if (!krv::runUserAction(prompts, [&] { krv::exactArguments(argc, argv); }))
        arguments.clear();
    krv::WorkRecovery recovery(frmMain, prompts);
    const auto opening = commandLine.openAsLoad ? krv::WorkRecovery::Opening::AsLoad
                                                : krv::WorkRecovery::Opening::Read;
    if (!recovery.startUp(arguments, opening))
        return recovery.exitCode();

    frmMain.show();
    return QApplication::exec();
}
