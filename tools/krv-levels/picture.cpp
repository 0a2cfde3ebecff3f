// SPDX-License-Identifier: GPL-2.0-or-later
#include "commandline.h"
#include "console.h"
#include "verbs.h"

#include "commands/picturefilenames.h"
#include "commands/samefile.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "model/strtoint.h"
#include "render/levelpictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include <limits>

namespace krv::cli {

namespace {

/**
 * `text` as a whole decimal number, or nothing; a number beyond int is clamped to its ends, so
 * that it is still told apart from a text that is no number.
 */
std::optional<int> wholeNumber(const QString& text) {
    int value = 0;
    // A character beyond Latin-1 becomes '?', which is no digit either.
    const QByteArray digits = text.toLatin1();
    const std::errc read =
        readWholeNumber(std::string_view(digits.constData(), size_t(digits.size())), &value);
    if (read == std::errc::result_out_of_range)
        return digits.startsWith('-') ? std::numeric_limits<int>::min()
                                      : std::numeric_limits<int>::max();
    if (read != std::errc())
        return std::nullopt;
    return value;
}

/**
 * The suffix, in small letters, that names the format of the pictures written for `output`:
 * PNG on standard output and for a name without a suffix. Nothing when Qt has no writer for the
 * suffix: a picture is never written in another format than its name says.
 */
std::optional<QString> pictureSuffix(const QString& output) {
    const QString suffix =
        isStandardOutput(output) ? QString() : QFileInfo(output).suffix().toLower();
    if (suffix.isEmpty())
        return QStringLiteral("png");
    if (!QImageWriter::supportedImageFormats().contains(suffix.toLatin1()))
        return std::nullopt;
    return suffix;
}

QByteArray pictureBytes(const QImage& image, const QString& suffix) {
    // PNG as the editor writes it, byte for byte; other formats by Qt's writer for them.
    if (suffix == QLatin1String("png"))
        return pictureFileBytes(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, suffix.toLatin1());
    if (!writer.write(image))
        throw Error(QStringLiteral("Cannot make the picture: %1").arg(writer.errorString()));
    return bytes;
}

void writePicture(const QImage& image, const QString& suffix, const QString& output) {
    const QByteArray bytes = pictureBytes(image, suffix);
    if (isStandardOutput(output))
        writeFileToStandardOutput(bytes);
    else
        saveFileSafely(bytes, output);
}

/** The formats Qt writes here, for a message: ".bmp, .jpg, .png". */
QString writableSuffixes() {
    QStringList suffixes;
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        suffixes << u'.' + QString::fromLatin1(format);
    return suffixes.join(QStringLiteral(", "));
}

/** A file for each level, named as the editor names them; none over the level file read. */
int writeEachLevel(const QString& file, const LevelSet& levelSet, const QString& output,
                   const QString& suffix, int scale, bool showBall) {
    const QStringList names = levelPictureFileNames(output, int(levelSet.levels.size()), suffix);
    for (const QString& name : names) {
        if (sameFile(file, name)) {
            err() << "krv-levels: " << escapeForMessage(name)
                  << " is the level file being read; the pictures are not written over it"
                  << Qt::endl;
            return exitFailure;
        }
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        try {
            writePicture(levelPicture(levelSet.levels.at(i), scale, showBall), suffix, names.at(i));
        } catch (const Error& error) {
            return failure(names.at(i), error);
        }
    }
    return exitOk;
}

} // namespace

int picture(const QString& file, const QString& output, const PictureChoice& choice) {
    const std::optional<int> scale = choice.scale ? wholeNumber(*choice.scale) : 1;
    if (!scale || !isPictureScale(*scale)) {
        err() << "krv-levels: the scale must be 1, 2 or 4, not '"
              << escapeForMessage(choice.scale.value_or(QString())) << "'" << Qt::endl;
        return exitFailure;
    }
    const std::optional<int> level = choice.level ? wholeNumber(*choice.level) : 1;
    if (!level) {
        err() << "krv-levels: the level must be a whole number, not '"
              << escapeForMessage(choice.level.value_or(QString())) << "'" << Qt::endl;
        return exitFailure;
    }
    if (*level < 1) {
        err() << "krv-levels: no level '" << escapeForMessage(choice.level.value_or(QString()))
              << "': levels are numbered from 1" << Qt::endl;
        return exitFailure;
    }
    const std::optional<int> columns = choice.columns ? wholeNumber(*choice.columns) : 0;
    if (!columns || *columns < 0 || (choice.columns && *columns == 0)) {
        err() << "krv-levels: the columns must be a whole number from 1, not '"
              << escapeForMessage(choice.columns.value_or(QString())) << "'" << Qt::endl;
        return exitFailure;
    }
    const std::optional<QString> suffix = pictureSuffix(output);
    if (!suffix) {
        err() << escapeForMessage(output) << ": no picture format is written as ."
              << escapeForMessage(QFileInfo(output).suffix()) << "; the formats are "
              << writableSuffixes() << Qt::endl;
        return exitFailure;
    }

    LevelSet levelSet;
    try {
        // The set as the editor would save it, so that a sheet is titled as the editor titles it.
        levelSet = savedLevelSet(readLevelSetFile(file).levels);
    } catch (const Error& error) {
        return failure(file, error);
    }
    if (choice.eachLevel)
        return writeEachLevel(file, levelSet, output, *suffix, *scale, choice.showBall);
    const int count = int(levelSet.levels.size());
    if (!choice.sheet && *level > count) {
        // A number beyond int is shown as it was given.
        const QString shown = *level == std::numeric_limits<int>::max()
                                  ? escapeForMessage(choice.level.value_or(QString()))
                                  : QString::number(*level);
        err() << escapeForMessage(file) << ": there is no level " << shown << "; the set has "
              << count << (count == 1 ? " level" : " levels") << Qt::endl;
        return exitFailure;
    }

    try {
        const QImage image =
            choice.sheet
                ? levelSheet(levelSet.levels, levelSet.name, *scale, choice.showBall, {}, *columns)
                : levelPicture(levelSet.levels.at(*level - 1), *scale, choice.showBall);
        writePicture(image, *suffix, output);
    } catch (const Error& error) {
        return failure(isStandardOutput(output) ? QStringLiteral("-") : output, error);
    }
    return exitOk;
}

} // namespace krv::cli
