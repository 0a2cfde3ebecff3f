// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "commands/prompts.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace krv::test {

/**
 * Prompts answered from a script. Every question is recorded in `asked` as "confirm: ...",
 * "askSave: ...", "warn: ...", "error: ...", "open: <initial name>" or "save: <initial name>";
 * answers are
 * taken in order from `confirmAnswers`, `saveAnswers` and `fileAnswers` (an empty file answer
 * cancels the dialog). Running out of
 * answers throws, so a test notices a question it did not expect.
 */
class FakePrompts : public Prompts {
public:
    QStringList asked;
    QList<bool> confirmAnswers;
    QList<Answer> saveAnswers;
    QStringList fileAnswers;
    QList<FileRequest> requests;
    /** When set, confirmations go to these prompts instead, recorded all the same. */
    Prompts* confirmWith = nullptr;

    bool confirm(const QString& question) override {
        asked << QStringLiteral("confirm: ") + question;
        if (confirmWith)
            return confirmWith->confirm(question);
        if (confirmAnswers.isEmpty())
            throw std::logic_error("unexpected question: " + question.toStdString());
        return confirmAnswers.takeFirst();
    }

    Answer askSave(const QString& question) override {
        asked << QStringLiteral("askSave: ") + question;
        if (saveAnswers.isEmpty())
            throw std::logic_error("unexpected question: " + question.toStdString());
        return saveAnswers.takeFirst();
    }

    void warn(const QString& message) override { asked << QStringLiteral("warn: ") + message; }

    /** The error box, recorded as "error: <message>" and closed at once. */
    void showError(const QString& message) override { asked << errorPrefix + message; }

    /** The messages of the error boxes shown so far, in order. */
    QStringList errors() const {
        QStringList shown;
        for (const QString& question : asked) {
            if (question.startsWith(errorPrefix))
                shown << question.mid(errorPrefix.size());
        }
        return shown;
    }

    QString chooseOpenFile(const FileRequest& request) override {
        return chooseFile(QStringLiteral("open: "), request);
    }

    QString chooseSaveFile(const FileRequest& request) override {
        return chooseFile(QStringLiteral("save: "), request);
    }

    /** Asked as "folder: <start>", answered from `folderAnswers` (empty cancels). */
    QStringList folderAnswers;
    QString chooseFolder(const QString& title, const QString& start) override {
        asked << QStringLiteral("folder: ") + start;
        if (folderAnswers.isEmpty())
            throw std::logic_error("unexpected folder dialog: " + title.toStdString());
        return folderAnswers.takeFirst();
    }

    /** Asked as "level: <current>/<count>", answered from `levelAnswers` (0 cancels). */
    QList<int> levelAnswers;
    int chooseLevel(int current, int count) override {
        asked << QStringLiteral("level: %1/%2").arg(current).arg(count);
        if (levelAnswers.isEmpty())
            throw std::logic_error("unexpected level question");
        return levelAnswers.takeFirst();
    }

    /** Asked as "recover: <question>", answered from `recoverAnswers`. */
    QList<RecoveryAnswer> recoverAnswers;
    RecoveryAnswer askRecover(const QString& question) override {
        asked << QStringLiteral("recover: ") + question;
        if (recoverAnswers.isEmpty())
            throw std::logic_error("unexpected question: " + question.toStdString());
        return recoverAnswers.takeFirst();
    }

    /**
     * Asked as "pictures: <offered>" (see pictureText), answered from `pictureAnswers` (nothing
     * cancels); `pictureLevelCount` hears the set's size.
     */
    QList<std::optional<PictureOptions>> pictureAnswers;
    int pictureLevelCount = 0;
    std::optional<PictureOptions> choosePictureOptions(const PictureOptions& offered,
                                                       int levelCount) override {
        asked << QStringLiteral("pictures: ") + pictureText(offered);
        pictureLevelCount = levelCount;
        if (pictureAnswers.isEmpty())
            throw std::logic_error("unexpected picture options");
        return pictureAnswers.takeFirst();
    }

    /** Picture options as "current|all sheet|files xN", e.g. "all sheet x2". */
    static QString pictureText(const PictureOptions& options) {
        return QStringLiteral("%1 %2 x%3")
            .arg(options.allLevels ? QStringLiteral("all") : QStringLiteral("current"),
                 options.sheet ? QStringLiteral("sheet") : QStringLiteral("files"))
            .arg(options.scale);
    }

private:
    static inline const QString errorPrefix = QStringLiteral("error: ");

    QString chooseFile(const QString& kind, const FileRequest& request) {
        asked << kind + request.initialName;
        requests << request;
        if (fileAnswers.isEmpty())
            throw std::logic_error("unexpected file dialog: " + request.title.toStdString());
        return fileAnswers.takeFirst();
    }
};

} // namespace krv::test

Q_DECLARE_METATYPE(krv::Prompts::Answer)
Q_DECLARE_METATYPE(krv::Prompts::RecoveryAnswer)
