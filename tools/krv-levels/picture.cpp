// SPDX-License-Identifier: GPL-2.0-or-later
#include "console.h"
#include "verbs.h"

#include "levelfile/levelfilereader.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "model/strtoint.h"
#include "render/levelpictures.h"

#include <limits>

namespace krv::tool {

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

    LevelSet levelSet;
    try {
        // The set as the editor would save it, so that a sheet is titled as the editor titles it.
        levelSet = savedLevelSet(readLevelSetFile(file).levels);
    } catch (const Error& error) {
        return failure(file, error);
    }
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

    // The ball shows as it does on the editor's board with "Show Ball" on, its first state.
    try {
        const QImage image = choice.sheet
                                 ? levelSheet(levelSet.levels, levelSet.name, *scale, true)
                                 : levelPicture(levelSet.levels.at(*level - 1), *scale, true);
        saveFileSafely(pictureFileBytes(image), output);
    } catch (const Error& error) {
        return failure(output, error);
    }
    return exitOk;
}

} // namespace krv::tool
