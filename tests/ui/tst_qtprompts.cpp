// SPDX-License-Identifier: GPL-2.0-or-later
#include "errorbox.h"
#include "fakeprompts.h"
#include "modalboxes.h"
#include "model/error.h"
#include "qtprompts.h"
#include "render/levelpictures.h"
#include "uistyle.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace krv;
using krv::test::ModalBoxes;

namespace {

// Works for message boxes alone: on another kind of dialog the cast gives null and the call to
// buttons() would crash. The texts are sorted so that the expected lists don't depend on the order
// in which a platform's style lays the buttons out. '&' sorts before the letters, which gives
// "&No", "&Yes", "Cancel".
QStringList buttonTexts(QWidget* widget) {
    QStringList texts;
    const QList<QAbstractButton*> buttons = qobject_cast<QMessageBox*>(widget)->buttons();
    for (QAbstractButton* button : buttons)
        texts << button->text();
    texts.sort();
    return texts;
}

/**
 * A handler that notes the box's buttons in `buttons` and answers it as `how` says: "Enter",
 * "Esc", "Alt+" and a letter, "close" (the title-bar button) or a button's text to click.
 */
ModalBoxes::Handler answerBox(const QString& how, QStringList& buttons) {
    // `how` is copied into the handler, but `buttons` is held by reference, so the caller's list
    // must live until the box has been answered.
    return [how, &buttons](QWidget* box) {
        // Read first, because the answer below closes the box.
        buttons = buttonTexts(box);
        // For "Alt+Y" the last letter gives 'Y' - 'A' = 24, and Qt::Key_A + 24 is Qt::Key_Y, so
        // the letter must be a capital. Text that matches no branch is taken as a button's full
        // text with its ampersand, such as "&Yes".
        if (how == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how.startsWith(QLatin1String("Alt+")))
            QTest::keyClick(box, Qt::Key(Qt::Key_A + (how.back().unicode() - u'A')),
                            Qt::AltModifier);
        else if (how == QLatin1String("close"))
            box->close();
        else
            QTest::mouseClick(ModalBoxes::button(box, how), Qt::LeftButton);
    };
}

// The pattern order matters: checkFilter() expects the dialog's filter to be the description
// followed by "(*.asm *.z80)", in just this order. mustExist is left alone here; openDialog() sets
// it itself.
FileRequest levelFileRequest(const QString& title, const QString& initialName) {
    FileRequest request;
    request.title = title;
    request.filter = QStringLiteral("Asm Files (.z80, .asm)");
    request.patterns = {QStringLiteral("*.asm"), QStringLiteral("*.z80")};
    request.defaultSuffix = QStringLiteral("z80");
    request.initialName = initialName;
    return request;
}

/**
 * The dialog's one filter shows its description alone, once, and matches the level files: the
 * filter box lists "Asm Files (.z80, .asm)", and the filter behind it holds both patterns.
 */
void checkFilter(QFileDialog* dialog) {
    // The combo box is found by the object name it has inside Qt's own file dialog, so this check
    // needs that dialog and not the platform's native one.
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // A failed check in this helper returns from the helper alone; the handler that called it
    // carries on.
    QVERIFY(types);
    QCOMPARE(types->count(), 1);
    QCOMPARE(types->itemText(0), QStringLiteral("Asm Files (.z80, .asm)"));
    // The dialog keeps the full filter even though the combo box leaves out the pattern part.
    QCOMPARE(dialog->nameFilters(),
             QStringList{QStringLiteral("Asm Files (.z80, .asm) (*.asm *.z80)")});
    // What the list shows is what the file model lets through.
    auto* files = dialog->findChild<QFileSystemModel*>();
    QVERIFY(files);
    QCOMPARE(files->nameFilters(), (QStringList{QStringLiteral("*.asm"), QStringLiteral("*.z80")}));
}

/** Options as FakePrompts::pictureText writes them, e.g. "all sheet x2". */
PictureOptions pictureOptions(const QString& text) {
    // "all sheet x2" splits into "all", "sheet" and "x2"; mid(1) drops the x and leaves scale 2.
    // The text must have three words, so the empty text that stands for a cancelled dialog must
    // not be passed in.
    const QStringList parts = text.split(u' ');
    PictureOptions options;
    // Any first word but "all" means the current level, and any second word but "sheet" means
    // separate files.
    options.allLevels = parts.at(0) == u"all";
    options.sheet = parts.at(1) == u"sheet";
    options.scale = parts.at(2).mid(1).toInt();
    return options;
}

/** Types `keys` (such as "Alt+A Space Down Enter") into the focused widget, else `dialog`. */
void typeKeys(const QString& keys, QWidget* dialog) {
    // Empty text types nothing, since empty parts are skipped. A word without a branch below is
    // passed over without a failure, so a new key name needs its own branch.
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
        // Looked up anew for each key, because the key before it may have moved the focus: in
        // "Alt+L Down" the Down has to reach the control that Alt+L went to.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
        if (key.startsWith(QLatin1String("Alt+")))
            QTest::keyClick(target, Qt::Key(Qt::Key_A + (key.back().unicode() - u'A')),
                            Qt::AltModifier);
        else if (key == u"Enter")
            QTest::keyClick(target, Qt::Key_Return);
        else if (key == u"Esc")
            QTest::keyClick(target, Qt::Key_Escape);
        else if (key == u"Space")
            QTest::keyClick(target, Qt::Key_Space);
        else if (key == u"Down")
            QTest::keyClick(target, Qt::Key_Down);
        else if (key == u"Up")
            QTest::keyClick(target, Qt::Key_Up);
    }
}

} // namespace

// Drives QtPrompts through real dialogs. Qt Test runs a slot once for each row of its _data
// partner. A prompt doesn't return until its box is closed, so a test that opens one gives
// ModalBoxes a handler before the call; the handler inspects and answers the box from inside that
// call, and the test then compares the result and what was seen.
class TestQtPrompts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choosePictureOptions_data();
    void choosePictureOptions();
    void refusesASheetTooLarge_data();
    void refusesASheetTooLarge();
    void confirm_data();
    void confirm();
    void askSave_data();
    void askSave();
    void warn_data();
    void warn();
    void askRecover_data();
    void askRecover();
    void openDialog();
    void saveDialog_data();
    void saveDialog();
    void errorBoxText_data();
    void errorBoxText();
    void errorBox_data();
    void errorBox();
    void userAction_data();
    void userAction();
};

// Enter takes the default, Yes, while Esc and the title-bar button both count as No, so a box that
// is dismissed never confirms.
void TestQtPrompts::confirm_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter answers Yes") << "Enter" << true;
    QTest::newRow("Esc answers No") << "Esc" << false;
    QTest::newRow("the Yes button") << "&Yes" << true;
    QTest::newRow("the No button") << "&No" << false;
    QTest::newRow("Alt+Y") << "Alt+Y" << true;
    QTest::newRow("the title-bar button answers No") << "close" << false;
}

void TestQtPrompts::confirm() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    QtPrompts prompts;
    ModalBoxes boxes;
    QStringList buttons;
    // Must be queued before confirm() is called, as that call doesn't come back until the handler
    // has closed the box.
    boxes.handlers << answerBox(how, buttons);
    const bool result =
        prompts.confirm(QStringLiteral("You are at the last level, would you like to \r\nadd "
                                       "another?"));
    QCOMPARE(result, answer);
    // A message box is noted as title, text and icon number joined by '|'. The "\r\n" of the
    // message is expected as a plain "\n" in the box.
    QCOMPARE(boxes.seen,
             QStringList{QStringLiteral("Confirm|You are at the last level, would you like to "
                                        "\nadd another?|%1")
                             .arg(int(QMessageBox::Question))});
    QCOMPARE(buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
}

// Unlike confirm(), this question has a third answer: Esc and the title-bar button give Cancel,
// not No, so the caller can tell a dismissed box from a refusal to save. The Cancel button is
// looked up without an ampersand because its text has none.
void TestQtPrompts::askSave_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::newRow("Enter answers Yes") << "Enter" << Prompts::Answer::Yes;
    QTest::newRow("Esc answers Cancel") << "Esc" << Prompts::Answer::Cancel;
    QTest::newRow("the Yes button") << "&Yes" << Prompts::Answer::Yes;
    QTest::newRow("the No button") << "&No" << Prompts::Answer::No;
    QTest::newRow("the Cancel button") << "Cancel" << Prompts::Answer::Cancel;
    QTest::newRow("Alt+N") << "Alt+N" << Prompts::Answer::No;
    QTest::newRow("the title-bar button answers Cancel") << "close" << Prompts::Answer::Cancel;
}

void TestQtPrompts::askSave() {
    QFETCH(QString, how);
    QFETCH(Prompts::Answer, answer);
    QtPrompts prompts;
    ModalBoxes boxes;
    QStringList buttons;
    boxes.handlers << answerBox(how, buttons);
    const Prompts::Answer result =
        prompts.askSave(QStringLiteral("File has been modified, do you want to save?"));
    QCOMPARE(result, answer);
    QCOMPARE(boxes.seen,
             QStringList{QStringLiteral("Confirm|File has been modified, do you want to save?|%1")
                             .arg(int(QMessageBox::Question))});
    QCOMPARE(buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes"),
                                   QStringLiteral("Cancel")}));
    QCOMPARE(boxes.unexpected, 0);
}

// There is no answer column, since warn() returns nothing; the rows show that each way of closing
// the box ends the call.
void TestQtPrompts::warn_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("OK") << "OK";
}

void TestQtPrompts::warn() {
    QFETCH(QString, how);
    QtPrompts prompts;
    ModalBoxes boxes;
    QStringList buttons;
    boxes.handlers << answerBox(how, buttons);
    prompts.warn(QStringLiteral("Tasm not found in KRV directory\r\nif you need Tasm you can get "
                                "it at https://www.ticalc.org/"));
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Warning|Tasm not found in KRV directory\nif "
                                                    "you need Tasm you can get it at "
                                                    "https://www.ticalc.org/|%1")
                                         .arg(int(QMessageBox::Warning))});
    // One button alone, so Esc has no other choice to fall on and closes the box just as Enter
    // does.
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(boxes.unexpected, 0);
}

// Each row gives the options the dialog opens with, the keys typed and the options it returns.
// Together the rows fix the order of the scale list as 1x, 2x, 4x: one Down goes from 1x to 2x,
// and two Ups go from 4x to 1x.
void TestQtPrompts::choosePictureOptions_data() {
    QTest::addColumn<QString>("offered"); // as FakePrompts::pictureText writes options
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("chosen"); // empty for cancelled
    QTest::newRow("Enter takes what is offered") << "current files x1"
                                                 << "Enter"
                                                 << "current files x1";
    QTest::newRow("the last choices offered") << "all sheet x4"
                                              << "Enter"
                                              << "all sheet x4";
    // Down has already changed the choice when Esc comes; the change is dropped and no options are
    // returned.
    QTest::newRow("Esc cancels") << "current files x1"
                                 << "Down Esc"
                                 << "";
    // A choice's mnemonic takes the focus to it at once and clicks it a moment later, which the
    // keys sent here would outrun: Space clicks it at once.
    QTest::newRow("all levels on a sheet at 2x") << "current files x1"
                                                 << "Alt+A Space Alt+S Space Alt+L Down Enter"
                                                 << "all sheet x2";
    QTest::newRow("back to one file per level, at 1x") << "all sheet x4"
                                                       << "Alt+F Space Alt+L Up Up Enter"
                                                       << "all files x1";
    // With the current level chosen, Alt+S and Space have no effect, so the answer still says
    // "files".
    QTest::newRow("the current level has no file choice") << "current files x1"
                                                          << "Alt+S Space Enter"
                                                          << "current files x1";
    // Down is sent with no mnemonic before it, so this row also relies on the focus starting in
    // the pair of level choices.
    QTest::newRow("arrows move within the pair") << "current files x2"
                                                 << "Down Enter"
                                                 << "all files x2";
}

// The question of Export Pictures, worked from the keyboard alone: mnemonics, arrows, Enter, Esc.
void TestQtPrompts::choosePictureOptions() {
    QFETCH(QString, offered);
    QFETCH(QString, keys);
    QFETCH(QString, chosen);
    const PictureOptions options = pictureOptions(offered);

    ModalBoxes boxes;
    QStringList names;
    boxes.handlers << [&keys, &names](QWidget* dialog) {
        // Looks the controls up by object name while the dialog is still open. Names that are
        // found are collected and counted after the call, so renaming a control in the dialog
        // makes the count fall short of six.
        for (const char* name : {"rbCurrentLevel", "rbAllLevels", "rbSeparateFiles", "rbOneSheet",
                                 "cbScale", "buttons"}) {
            if (dialog->findChild<QWidget*>(QString::fromLatin1(name)))
                names << QString::fromLatin1(name);
        }
        typeKeys(keys, dialog);
    };
    QtPrompts prompts;
    // The 3 is the number of levels in the set, few enough that a sheet fits at each scale used in
    // the rows.
    const std::optional<PictureOptions> answer = prompts.choosePictureOptions(options, 3);
    QCOMPARE(boxes.unexpected, 0);
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Export Pictures")});
    QCOMPARE(names.size(), 6);
    // A cancelled dialog returns no options, which becomes a null QString; that compares equal to
    // the empty text in the row.
    QCOMPARE(answer ? krv::test::FakePrompts::pictureText(*answer) : QString(), chosen);
}

// The limit depends on level count and scale together: 255 levels on a sheet are refused at 4x but
// fit at 2x, and 3 levels fit at 4x. Refused rows have an empty `chosen`, because Enter does
// nothing there and the Esc that follows cancels.
void TestQtPrompts::refusesASheetTooLarge_data() {
    QTest::addColumn<int>("levelCount");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("refused");   // after the keys
    QTest::addColumn<QString>("chosen"); // by Enter, then Esc; empty for cancelled
    // No keys are typed, so the refusal has to be in force as soon as the dialog opens with these
    // options.
    QTest::newRow("255 levels on a sheet at 4x") << 255 << "all sheet x4"
                                                 << "" << true << "";
    QTest::newRow("then 2x") << 255 << "all sheet x4"
                             << "Alt+L Up" << false << "all sheet x2";
    QTest::newRow("4x chosen for 255 levels on a sheet") << 255 << "all sheet x1"
                                                         << "Alt+L Down Down" << true << "";
    QTest::newRow("a file per level at 4x") << 255 << "all sheet x4"
                                            << "Alt+F Space" << false << "all files x4";
    // The sheet choice stays in the returned options although one level is exported; it no longer
    // counts towards the refusal.
    QTest::newRow("the current level at 4x") << 255 << "all sheet x4"
                                             << "Alt+U Space" << false << "current sheet x4";
    QTest::newRow("three levels on a sheet at 4x") << 3 << "all sheet x4"
                                                   << "" << false << "all sheet x4";
}

// A sheet too large for one picture cannot be taken in the dialog itself: OK is disabled, Enter
// does nothing, and a line says why, until another choice makes a picture that fits.
void TestQtPrompts::refusesASheetTooLarge() {
    QFETCH(int, levelCount);
    QFETCH(QString, offered);
    QFETCH(QString, keys);
    QFETCH(bool, refused);
    QFETCH(QString, chosen);

    ModalBoxes boxes;
    bool okEnabled = false;
    bool lineShown = false;
    QString line;
    bool stillOpen = false;
    // Everything the test needs is copied out here, because the dialog is finished with once the
    // call returns.
    boxes.handlers << [&](QWidget* dialog) {
        typeKeys(keys, dialog);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
        auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("lblSheetTooLarge"));
        QVERIFY(buttons && refusal);
        // Button and line are read before Enter is sent, since an accepted Enter closes the dialog
        // and isVisible() would then be false for the line too.
        okEnabled = buttons->button(QDialogButtonBox::Ok)->isEnabled();
        lineShown = refusal->isVisible();
        line = refusal->text();
        typeKeys(QStringLiteral("Enter"), dialog);
        stillOpen = dialog->isVisible();
        // Where Enter was refused the dialog is still open, and without Esc the call to
        // choosePictureOptions() would not return.
        if (stillOpen)
            typeKeys(QStringLiteral("Esc"), dialog);
    };
    QtPrompts prompts;
    const std::optional<PictureOptions> answer =
        prompts.choosePictureOptions(pictureOptions(offered), levelCount);
    QCOMPARE(boxes.unexpected, 0);
    QCOMPARE(okEnabled, !refused);
    QCOMPARE(lineShown, refused);
    QCOMPARE(stillOpen, refused);
    // Refused rows have no `chosen` to parse, but both end on "all sheet x4": one is offered it,
    // the other gets there from 1x with two Downs. The grid for that scale gives the message the
    // line must show.
    const PictureOptions shown = pictureOptions(refused ? QStringLiteral("all sheet x4") : chosen);
    const SheetGrid grid = sheetGrid(levelCount, shown.scale);
    QCOMPARE(line, refused ? grid.tooLargeMessage() : QString());
    if (refused)
        QVERIFY(line.contains(QStringLiteral("one file per level")));
    QCOMPARE(answer ? krv::test::FakePrompts::pictureText(*answer) : QString(), chosen);
}

// Closing the box without a choice is an answer of its own, Keep, which has no button to show for
// it.
void TestQtPrompts::askRecover_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<Prompts::RecoveryAnswer>("answer");
    QTest::newRow("Enter recovers") << "Enter" << Prompts::RecoveryAnswer::Recover;
    QTest::newRow("the Recover button") << "&Recover" << Prompts::RecoveryAnswer::Recover;
    QTest::newRow("the Discard button") << "&Discard" << Prompts::RecoveryAnswer::Discard;
    QTest::newRow("Alt+D") << "Alt+D" << Prompts::RecoveryAnswer::Discard;
    QTest::newRow("Esc keeps") << "Esc" << Prompts::RecoveryAnswer::Keep;
    QTest::newRow("the title-bar button keeps") << "close" << Prompts::RecoveryAnswer::Keep;
}

// Doesn't use answerBox(), because that notes all buttons of the box, while here only the visible
// ones are to be compared.
void TestQtPrompts::askRecover() {
    QFETCH(QString, how);
    QFETCH(Prompts::RecoveryAnswer, answer);
    QtPrompts prompts;
    ModalBoxes boxes;
    QStringList shown;
    boxes.handlers << [&](QWidget* box) {
        const QList<QAbstractButton*> buttons = qobject_cast<QMessageBox*>(box)->buttons();
        for (QAbstractButton* button : buttons) {
            // QMessageBox::buttons() also returns hidden buttons, so they are left out; the user
            // must see just Discard and Recover.
            if (button->isVisible())
                shown << button->text();
        }
        // Alt+D is the one mnemonic known here. Another "Alt+" row would fall through to the last
        // branch and be looked up as a button's text.
        if (how == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == QLatin1String("Alt+D"))
            QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
        else if (how == QLatin1String("close"))
            box->close();
        else
            QTest::mouseClick(ModalBoxes::button(box, how), Qt::LeftButton);
    };
    const Prompts::RecoveryAnswer result =
        prompts.askRecover(QStringLiteral("Unsaved work was kept.\r\n\r\nRecover it?"));
    QCOMPARE(result, answer);
    // Both "\r\n" pairs are expected as "\n", so the blank line between the sentences is kept.
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Recover Unsaved Work|Unsaved work was "
                                                    "kept.\n\nRecover it?|%1")
                                         .arg(int(QMessageBox::Question))});
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("&Discard"), QStringLiteral("&Recover")}));
    QCOMPARE(boxes.unexpected, 0);
}

void TestQtPrompts::openDialog() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("castle.z80"));
    QFile file(existing);
    // Opening for writing creates an empty file, which must be there because the dialog accepts
    // existing files only.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QtPrompts prompts;
    // The initial name is a full path: its folder becomes the dialog's directory and its file the
    // selection, both checked in the first handler.
    FileRequest request = levelFileRequest(QStringLiteral("Open Level File"), existing);
    request.mustExist = true;

    ModalBoxes boxes;
    boxes.handlers << [&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        QVERIFY(dialog);
        // A check that fails returns early; the dialog must close all the same.
        const auto closeAnyway = qScopeGuard([dialog] {
            // After a successful run Enter has already closed the dialog, and rejecting it again
            // is skipped.
            if (dialog->isVisible())
                dialog->reject();
        });
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        checkFilter(dialog);
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("z80"));
        QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        QCOMPARE(dialog->selectedFiles(), QStringList{existing});
        // Nothing is typed first, so Enter accepts the name that was preselected from the request.
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                        Qt::Key_Return);
    };
    // Handlers are used in order, one for each dialog: the first accepts for the first call, this
    // one cancels the second, which must then return an empty path.
    boxes.handlers << [](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); };

    QCOMPARE(prompts.chooseOpenFile(request), existing);
    QCOMPARE(prompts.chooseOpenFile(request), QString());
    QCOMPARE(boxes.seen,
             (QStringList{QStringLiteral("Open Level File"), QStringLiteral("Open Level File")}));
    QCOMPARE(boxes.unexpected, 0);
}

// The default suffix is added only to a name that has none: "castle" becomes "castle.z80", while
// "castle.asm" stays as typed. An empty `typed` leaves the offered name in place.
void TestQtPrompts::saveDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the offered name") << ""
                                      << "qkrvXXXX.z80";
    QTest::newRow("a name without extension gets .z80") << "castle"
                                                        << "castle.z80";
    QTest::newRow("a name with .asm keeps it") << "castle.asm"
                                               << "castle.asm";
}

void TestQtPrompts::saveDialog() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QtPrompts prompts;
    const FileRequest request = levelFileRequest(QStringLiteral("Save Level To..."),
                                                 dir.filePath(QStringLiteral("qkrvXXXX.z80")));

    ModalBoxes boxes;
    boxes.handlers << [&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        QVERIFY(dialog);
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        checkFilter(dialog);
        // The save command asks about an existing file itself.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The request holds a full path, but the edit shows the file name alone, since the folder
        // is already the dialog's directory.
        QCOMPARE(name->text(), QStringLiteral("qkrvXXXX.z80"));
        // Replaces the whole offered name instead of adding to it.
        if (!typed.isEmpty())
            name->setText(typed);
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                        Qt::Key_Return);
    };
    // The result is a full path even when a bare name was typed.
    QCOMPARE(prompts.chooseSaveFile(request), dir.filePath(chosen));
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Save Level To...")});
}

// The rows fit one rule: a full stop is added when the last character's code is above that of '.',
// which is 46. '/' is 47 and '5' is 53, so they get one; ')' is 41, '!' is 33 and a space is 32,
// so they don't, and neither does '.' itself. Empty text has no last character and stays empty.
void TestQtPrompts::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a letter at the end") << "'abc' is not a valid integer value"
                                         << "'abc' is not a valid integer value.";
    QTest::newRow("a digit at the end") << "I/O error 5"
                                        << "I/O error 5.";
    QTest::newRow("a slash has a higher code") << "Cannot open file C:/"
                                               << "Cannot open file C:/.";
    QTest::newRow("a full stop already") << "File not found."
                                         << "File not found.";
    QTest::newRow("an exclamation mark") << "Can't delete!"
                                         << "Can't delete!";
    QTest::newRow("a closing parenthesis") << "failed (twice)"
                                           << "failed (twice)";
    QTest::newRow("a space") << "Cannot open file "
                             << "Cannot open file ";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestQtPrompts::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The qualifier is needed: inside the class the plain name means this test slot, which hides
    // the free function.
    QCOMPARE(krv::errorBoxText(message), shown);
}

void TestQtPrompts::errorBox_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("windowShown");
    QTest::newRow("Enter, over the window") << "Enter" << true;
    QTest::newRow("Esc, before the window is shown") << "Esc" << false;
    QTest::newRow("the OK button") << "OK" << true;
    QTest::newRow("the title-bar button") << "close" << true;
}

void TestQtPrompts::errorBox() {
    QFETCH(QString, how);
    QFETCH(bool, windowShown);
    QWidget window;
    if (windowShown) {
        window.show();
        // The window must really be on screen before the error is shown, because the box's parent
        // depends on it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QtPrompts prompts(&window);
    ModalBoxes boxes;
    QStringList buttons;
    // Starts as the window and not as null, so the null expected in the row without a shown window
    // can only have been set by the handler.
    QWidget* over = &window;
    const ModalBoxes::Handler answer = answerBox(how, buttons);
    // Wraps the usual answer to note the box's parent first, while the box still exists.
    boxes.handlers << [&](QWidget* box) {
        over = box->parentWidget();
        answer(box);
    };
    prompts.showError(QStringLiteral("File access denied"));
    // The title is the application's, and the message has gained the full stop that errorBoxText()
    // adds after a letter.
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("KRV - Karvelin Level Editor|File access "
                                                    "denied.|%1")
                                         .arg(int(QMessageBox::Critical))});
    QCOMPARE(boxes.unexpected, 0);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    // The box belongs to the window only when that is shown; before then it has no parent.
    QCOMPARE(over, windowShown ? &window : nullptr);
}

// `seen` holds the complete entries expected in boxes.seen, put together from the caption, the
// message and the icon number. An empty list means that no box may appear.
void TestQtPrompts::userAction_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<bool>("succeeded");
    const QString caption = applicationTitle + QLatin1Char('|');
    const QString stop = QStringLiteral("|%1").arg(int(QMessageBox::Critical));
    QTest::newRow("nothing thrown") << "none" << QStringList() << true;
    QTest::newRow("an error of the editor")
        << "error"
        << QStringList{caption +
                       QStringLiteral("Line 7: 'x' is not a valid integer "
                                      "value.") +
                       stop}
        << false;
    QTest::newRow("any other exception")
        << "other" << QStringList{caption + QStringLiteral("out of luck.") + stop} << false;
}

void TestQtPrompts::userAction() {
    QFETCH(QString, failure);
    QFETCH(QStringList, seen);
    QFETCH(bool, succeeded);
    QtPrompts prompts;
    ModalBoxes boxes;
    // Stays unused in the "none" row, where no box comes up.
    boxes.handlers << [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); };
    bool ranToEnd = false;
    // runUserAction() has to catch both kinds of exception itself: it shows the message through
    // `prompts` and returns false. An exception that got past it would end the test as a failure.
    const bool result = runUserAction(prompts, [&] {
        if (failure == QLatin1String("error"))
            throw Error(QStringLiteral("'x' is not a valid integer value"), 7);
        if (failure == QLatin1String("other"))
            throw std::runtime_error("out of luck");
        // Reached only if nothing was thrown, which checks the returned value against what the
        // action really did.
        ranToEnd = true;
    });
    QCOMPARE(result, succeeded);
    QCOMPARE(ranToEnd, succeeded);
    QCOMPARE(boxes.seen, seen);
}

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
