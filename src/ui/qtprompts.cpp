// SPDX-License-Identifier: GPL-2.0-or-later
#include "qtprompts.h"

#include "errorbox.h"
#include "pictureoptionsdialog.h"
#include "screenplacement.h"
#include "uistyle.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace krv {

namespace {

void setUpFileDialog(QFileDialog& dialog, const FileRequest& request) {
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setWindowTitle(request.title);
    // The dialog shows the described text alone; the patterns stay behind it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters = {
        QStringLiteral("%1 (%2)").arg(request.filter, request.patterns.join(u' '))};
    for (const FileFilter& more : request.moreFilters)
        filters << QStringLiteral("%1 (%2)").arg(more.text, more.patterns.join(u' '));
    dialog.setNameFilters(filters);
    if (request.selectedFilter > 0 && request.selectedFilter < filters.size())
        dialog.selectNameFilter(filters.at(request.selectedFilter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
}

/** A question box's "&Yes" and "&No" buttons, Yes the default, with plain text. */
std::pair<QPushButton*, QPushButton*> addYesNo(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("krv::QtPrompts", "&Yes"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("krv::QtPrompts", "&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    return {yes, no};
}

QString runFileDialog(QFileDialog& dialog) {
    placeOverAnchor(&dialog, dialog.parentWidget());
    // Its frame is known once it is shown: it is then moved in by the frame's width if need be.
    QTimer::singleShot(0, &dialog, [&dialog] { placeOnScreen(&dialog, dialog.parentWidget()); });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString messageBoxText(const QString& message) {
    QString text = message;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QtPrompts::QtPrompts(QWidget* parent)
    : mParent(parent) {}

bool QtPrompts::confirm(const QString& question) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("krv::QtPrompts", "Confirm"),
                    messageBoxText(question), QMessageBox::NoButton, mParent);
    box.setObjectName(QStringLiteral("confirmBox"));
    const auto [yes, no] = addYesNo(box);
    // Esc and the title-bar close button both answer No.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

Prompts::Answer QtPrompts::askSave(const QString& question) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("krv::QtPrompts", "Confirm"),
                    messageBoxText(question), QMessageBox::NoButton, mParent);
    box.setObjectName(QStringLiteral("askSaveBox"));
    const auto [yes, no] = addYesNo(box);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("krv::QtPrompts", "Cancel"),
                                        QMessageBox::RejectRole);
    // Esc and the title-bar close button both answer Cancel: leaving the box loses nothing.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no)
        return Answer::No;
    return Answer::Cancel;
}

void QtPrompts::warn(const QString& message) {
    // Warned at start-up, before the window is shown: the box then stands centred on its own.
    QWidget* parent = mParent && mParent->isVisible() ? mParent.data() : nullptr;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("krv::QtPrompts", "Warning"),
                    messageBoxText(message), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("warningBox"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void QtPrompts::showError(const QString& message) {
    QWidget* parent = mParent && mParent->isVisible() ? mParent.data() : nullptr;
    QMessageBox box(QMessageBox::Critical, applicationTitle, errorBoxText(message), QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtPrompts::chooseOpenFile(const FileRequest& request) {
    QFileDialog dialog(mParent);
    setUpFileDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return runFileDialog(dialog);
}

QString QtPrompts::chooseSaveFile(const FileRequest& request) {
    QFileDialog dialog(mParent);
    setUpFileDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The save command asks "File exists, overwrite?" itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runFileDialog(dialog);
}

Prompts::RecoveryAnswer QtPrompts::askRecover(const QString& question) {
    // Asked at start-up, before the window is shown: the box then stands centred on its own.
    QWidget* parent = mParent && mParent->isVisible() ? mParent.data() : nullptr;
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("krv::QtPrompts", "Recover Unsaved Work"),
                    messageBoxText(question), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("recoverBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* recover = box.addButton(QCoreApplication::translate("krv::QtPrompts", "&Recover"),
                                         QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("krv::QtPrompts", "&Discard"),
                                         QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    // Leaving the box loses nothing: the work is offered again at the next start. A message box
    // takes Esc and its close button only with an escape button, so it gets one that is not shown;
    // discarding is only ever done by its own button.
    QPushButton* keep = box.addButton(QCoreApplication::translate("krv::QtPrompts", "Keep"),
                                      QMessageBox::RejectRole);
    keep->hide();
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == recover)
        return RecoveryAnswer::Recover;
    if (box.clickedButton() == discard)
        return RecoveryAnswer::Discard;
    return RecoveryAnswer::Keep;
}

QString QtPrompts::chooseFolder(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(mParent, title, start);
}

int QtPrompts::chooseLevel(int current, int count) {
    bool ok = false;
    const int level = QInputDialog::getInt(
        mParent, QCoreApplication::translate("krv::QtPrompts", "Go to Level"),
        QCoreApplication::translate("krv::QtPrompts", "Level (1 to %1):").arg(count), current, 1,
        count, 1, &ok);
    return ok ? level : 0;
}

std::optional<PictureOptions> QtPrompts::choosePictureOptions(const PictureOptions& offered,
                                                              int levelCount) {
    PictureOptionsDialog dialog(offered, levelCount, mParent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

} // namespace krv
