// SPDX-License-Identifier: GPL-2.0-or-later
// The Alt+letter keys of every window in every language: with the language's translations loaded
// (the program's and Qt's own), no two controls of one window answer the same Alt+letter, nor two
// items of one menu. In the main window the menu titles, the controls and the Alt shortcuts of the
// menu items all count; in a dialog its controls and its standard buttons with every letter they
// may show: their text here, and the one a GNOME desktop gives them ("&Cancel"), translated or,
// where Qt's translation is not installed, in English.

#include "aboutdialog.h"
#include "modalboxes.h"
#include "pictureoptionsdialog.h"
#include "qtprompts.h"
#include "windowfixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>

using krv::test::EditorWindows;
using krv::test::ModalBoxes;

class TestAccessKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mainWindow_data();
    void mainWindow();
    void menus_data();
    void menus();
    void dialogs_data();
    void dialogs();

private:
    std::vector<std::unique_ptr<QTranslator>> mTranslators;
};

namespace {

/** Alt+letter keys and what answers each, to find the keys that more than one answers. */
class KeyUse {
public:
    void add(const QKeySequence& key, const QString& who) {
        if (!key.isEmpty())
            mUsers[key.toString(QKeySequence::PortableText)] << who;
    }
    void addMnemonic(const QString& text, const QString& who) {
        add(QKeySequence::mnemonic(text), who);
    }
    int count() const { return int(mUsers.size()); }
    /** "Alt+N: a, b" for every key used more than once. */
    QStringList clashes() const {
        QStringList found;
        for (const auto& [key, users] : mUsers) {
            if (users.size() > 1)
                found << key + QStringLiteral(": ") + users.join(QStringLiteral(", "));
        }
        return found;
    }

private:
    std::map<QString, QStringList> mUsers;
};

bool isAltLetter(const QKeySequence& key) {
    if (key.count() != 1)
        return false;
    const QKeyCombination combination = key[0];
    const int letter = combination.key();
    return combination.keyboardModifiers() == Qt::AltModifier &&
           ((letter >= Qt::Key_A && letter <= Qt::Key_Z) || (letter > 0xbf && letter <= 0xff));
}

/** The visible controls of `window` whose caption carries an Alt+letter, but those `counted`. */
void addControls(KeyUse& use, QWidget* window, const QSet<QAbstractButton*>& counted = {}) {
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) ||
            counted.contains(qobject_cast<QAbstractButton*>(widget)))
            continue;
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            use.addMnemonic(button->text(), QStringLiteral("%1 \"%2\"").arg(name, button->text()));
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            use.addMnemonic(label->text(), QStringLiteral("%1 \"%2\"").arg(name, label->text()));
        }
    }
}

/** The mnemonic text that GNOME's platform theme gives a standard button, in English. */
const char* gnomeText(QDialogButtonBox::StandardButton button) {
    switch (button) {
    case QDialogButtonBox::Ok:
        return "&OK";
    case QDialogButtonBox::Save:
        return "&Save";
    case QDialogButtonBox::Cancel:
        return "&Cancel";
    case QDialogButtonBox::Close:
        return "&Close";
    default:
        return nullptr;
    }
}

/**
 * The controls of a dialog; a standard button with every letter it may show: its text here, and
 * GNOME's text translated by Qt's translation and untranslated, as it stays where that translation
 * is not installed.
 */
QStringList dialogClashes(QWidget* dialog, int* keys) {
    KeyUse use;
    QSet<QAbstractButton*> standard;
    const QList<QDialogButtonBox*> boxes = dialog->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* button : buttons) {
            const char* gnome = gnomeText(box->standardButton(button));
            if (!gnome || !button->isVisibleTo(dialog))
                continue;
            standard << button;
            QSet<QKeySequence> letters;
            for (const QString& text :
                 {button->text(), QCoreApplication::translate("QGnomeTheme", gnome),
                  QString::fromLatin1(gnome)})
                letters << QKeySequence::mnemonic(text);
            letters.remove(QKeySequence());
            for (const QKeySequence& letter : std::as_const(letters))
                use.add(letter, QStringLiteral("button \"%1\" (GNOME: \"%2\")")
                                    .arg(button->text(),
                                         QCoreApplication::translate("QGnomeTheme", gnome)));
        }
    }
    addControls(use, dialog, standard);
    *keys = use.count();
    return use.clashes();
}

void addLanguages() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("German") << QStringLiteral("de");
}

} // namespace

// Each language alone: its translators go again after the test.
void TestAccessKeys::init() {
    const QLatin1String tag(QTest::currentDataTag());
    const QString language = tag == QLatin1String("French")   ? QStringLiteral("fr")
                             : tag == QLatin1String("German") ? QStringLiteral("de")
                                                              : QString();
    if (language.isEmpty())
        return;
    auto own = std::make_unique<QTranslator>();
    QVERIFY2(own->load(QStringLiteral("krv_") + language, QStringLiteral(KRV_QM_DIR)),
             qPrintable(QStringLiteral("no krv_%1.qm in " KRV_QM_DIR).arg(language)));
    QVERIFY(QCoreApplication::installTranslator(own.get()));
    mTranslators.push_back(std::move(own));
    // Qt's own gives the standard buttons their texts in the language; without it they stay
    // English, as they would for the user.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        mTranslators.push_back(std::move(qt));
    }
}

void TestAccessKeys::cleanup() {
    for (const auto& translator : mTranslators)
        QCoreApplication::removeTranslator(translator.get());
    mTranslators.clear();
}

void TestAccessKeys::mainWindow_data() {
    addLanguages();
}

// Window-wide: the menu titles, the controls with a letter, and the menu items' Alt shortcuts
// (Level Set Name, Ball X, Ball Y), which act wherever the keyboard focus is.
void TestAccessKeys::mainWindow() {
    EditorWindows w;
    KeyUse use;
    const QList<QAction*> titles = w.window.menuBar()->actions();
    QCOMPARE(titles.size(), 4);
    for (QAction* title : titles) {
        QVERIFY2(!QKeySequence::mnemonic(title->text()).isEmpty(), qPrintable(title->text()));
        use.addMnemonic(title->text(), QStringLiteral("menu \"%1\"").arg(title->text()));
    }
    addControls(use, w.client());
    int altShortcuts = 0;
    const QList<QAction*> actions = w.window.findChildren<QAction*>();
    for (QAction* action : actions) {
        const QList<QKeySequence> keys = action->shortcuts();
        for (const QKeySequence& key : keys) {
            if (isAltLetter(key)) {
                use.add(key, QStringLiteral("item \"%1\"").arg(action->text()));
                ++altShortcuts;
                // The key is the item's own letter, so that the menu shows what it is.
                QCOMPARE(key, QKeySequence::mnemonic(action->text()));
            }
        }
    }
    QCOMPARE(altShortcuts, 3);
    const QStringList clashes = use.clashes();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

void TestAccessKeys::menus_data() {
    addLanguages();
}

// Within each menu, the recent files' too once it holds a file, every item has a letter of its own.
void TestAccessKeys::menus() {
    EditorWindows w;
    QList<QMenu*> menus;
    const QList<QAction*> titles = w.window.menuBar()->actions();
    for (QAction* title : titles)
        menus << title->menu();
    menus << w.window.findChild<QMenu*>(QStringLiteral("Recent1"));
    QCOMPARE(menus.size(), 5);
    for (QMenu* menu : std::as_const(menus)) {
        QVERIFY(menu);
        // The recent files' list is filled as it opens.
        Q_EMIT menu->aboutToShow();
        KeyUse use;
        int withLetter = 0;
        const QList<QAction*> items = menu->actions();
        for (QAction* item : items) {
            if (!item->isVisible() || item->isSeparator())
                continue;
            if (!QKeySequence::mnemonic(item->text()).isEmpty())
                ++withLetter;
            use.addMnemonic(item->text(), QStringLiteral("\"%1\"").arg(item->text()));
        }
        QVERIFY2(withLetter > 0, qPrintable(menu->title()));
        const QStringList clashes = use.clashes();
        QVERIFY2(clashes.isEmpty(), qPrintable(menu->objectName() + QStringLiteral(": ") +
                                               clashes.join(QStringLiteral("; "))));
    }
}

void TestAccessKeys::dialogs_data() {
    addLanguages();
}

// The dialogs the program makes itself, as the user meets them: each is looked at while it is up
// and then closed.
void TestAccessKeys::dialogs() {
    QStringList problems;
    const auto look = [&problems](QWidget* dialog, const QString& which, int leastKeys) {
        int keys = 0;
        const QStringList clashes = dialogClashes(dialog, &keys);
        if (!clashes.isEmpty())
            problems << which + QStringLiteral(": ") + clashes.join(QStringLiteral("; "));
        if (keys < leastKeys)
            problems << which + QStringLiteral(": only %1 Alt keys").arg(keys);
    };

    {
        krv::PictureOptionsDialog dialog(krv::PictureOptions{}, 3);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Four choices, the scale, and the letters of OK and Cancel.
        look(&dialog, QStringLiteral("Export Pictures"), 7);
    }
    {
        krv::AboutDialog about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        look(&about, QStringLiteral("About"), 0);
    }

    krv::QtPrompts prompts;
    ModalBoxes boxes;
    const auto lookAndClose = [&look](const QString& which, int leastKeys) {
        return [&look, which, leastKeys](QWidget* box) {
            look(box, which, leastKeys);
            static_cast<QDialog*>(box)->reject();
        };
    };
    boxes.handlers = {lookAndClose(QStringLiteral("Confirm"), 2),
                      lookAndClose(QStringLiteral("Save question"), 2),
                      lookAndClose(QStringLiteral("Warning"), 0),
                      lookAndClose(QStringLiteral("Recover Unsaved Work"), 2),
                      lookAndClose(QStringLiteral("Go to Level"), 2)};
    prompts.confirm(QStringLiteral("?"));
    prompts.askSave(QStringLiteral("?"));
    prompts.warn(QStringLiteral("!"));
    prompts.askRecover(QStringLiteral("?"));
    prompts.chooseLevel(1, 3);
    QCOMPARE(boxes.seen.size(), 5);
    QCOMPARE(boxes.unexpected, 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
