// SPDX-License-Identifier: GPL-2.0-or-later
#include "run.h"

#include "console.h"

#include "commands/samefile.h"
#include "levelfile/filename.h"
#include "model/error.h"
#include "model/messagetext.h"

namespace krv::cli {

bool asksForPicture(const CommandLine& line) {
    return !line.help && !line.version && !line.positional.isEmpty() &&
           line.positional.first().text == QLatin1String("picture");
}

int runCommandLine(const CommandLine& line, const PictureVerb& picture) {
    if (line.help) {
        printHelp();
        return exitOk;
    }
    if (line.version) {
        out() << "krv-levels " << KRV_VERSION << '\n';
        return exitOk;
    }
    if (const QString problem = usageProblem(line); !problem.isEmpty())
        return usageError(problem);

    const QString command = line.positional.first().text;
    const bool isPicture = command == QLatin1String("picture");
    // Each file name reaches the file system byte for byte, or is refused before anything is
    // read or written.
    QString file;
    QString output;
    try {
        file = exactFileName(line.positional.at(1).text, line.positional.at(1).native);
        if (line.output)
            output = exactFileName(line.output->text, line.output->native);
    } catch (const Error& error) {
        err() << "krv-levels: " << error.message() << Qt::endl;
        return exitFailure;
    }
    // The output would replace the input before a second look at it: a typo in -o, or a link to
    // the level file, loses the levels. The files of --each-level are looked at once named.
    if (!output.isEmpty() && !isStandardOutput(output) && !line.eachLevel &&
        sameFile(file, output)) {
        const QString written = isPicture ? QStringLiteral("picture")
                                : command == QLatin1String("export")
                                    ? QStringLiteral("calculator file")
                                    : QStringLiteral("normalized level set");
        err() << "krv-levels: "
              << QStringLiteral("%1 is the level file being read; the %2 is not written over it")
                     .arg(escapeForMessage(output), written)
              << Qt::endl;
        return exitFailure;
    }

    if (command == QLatin1String("show"))
        return show(file);
    if (command == QLatin1String("check"))
        return check(file);
    if (command == QLatin1String("bytes"))
        return bytes(file);
    if (command == QLatin1String("normalize"))
        return normalize(file, output);
    if (isPicture && !picture)
        return exitFailure;
    if (isPicture)
        return picture(
            file, output,
            {line.level, line.scale, line.sheet, line.eachLevel, !line.noBall, line.columns});
    // On standard output the program has no file to be named after: it takes the level file's.
    const QString nameSource = line.name ? *line.name : isStandardOutput(output) ? file : output;
    return exportCalculatorFile(file, output, nameSource);
}

} // namespace krv::cli
