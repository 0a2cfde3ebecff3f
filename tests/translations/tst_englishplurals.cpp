// SPDX-License-Identifier: GPL-2.0-or-later
// The English plural forms: in a language the program has no file for (this test runs in
// Spanish), the texts that count read "1 level" and "2 levels", as in English; a language with a
// file of its own still speaks before them.

#include "freshtranslations.h"
#include "translators.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Checks the texts that count in two ways: as the running program would look them up, and as
// entries of the translation file compared with the sources. initTestCase() installs the
// translators once for the whole process, and the lookups that follow rely on that shared state.
// Qt Test runs the slots in the order they are declared. ownLanguageComesFirst() has to stay last,
// because it adds French and does not remove it, after which the English rows would no longer read
// in English.
class TestEnglishPlurals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void countsReadInEnglish_data();
    void countsReadInEnglish();
    void holdsEveryCountingText();
    void ownLanguageComesFirst();
};

namespace {

#ifdef KRV_LUPDATE
/**
 * The "context|source" of each message of the .ts file at `path`; `unfinished` gets those whose
 * translation is still to be done. Empty when the file cannot be read.
 */
QSet<QString> messagesOf(const QString& path, QSet<QString>* unfinished = nullptr) {
    // A file that cannot be opened gives an empty set, as a file without messages would, so the
    // caller has to rule that out itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> messages;
    QXmlStreamReader xml(&file);
    // Both values are kept from one element to the next: a context's name comes before its
    // messages, and a message's source before its translation.
    QString context;
    QString source;
    // atEnd() is also true after a parse error, so a damaged file ends the loop and yields the
    // messages read up to there.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            // The context is part of the key, for example "krv::LeftCopy|%n levels", so the same
            // text in two contexts makes two entries.
            source = context + u'|' + xml.readElementText();
            messages << source;
        } else if (xml.name() == u"translation" && unfinished &&
                   xml.attributes().value(QLatin1String("type")) == u"unfinished") {
            *unfinished << source;
        }
    }
    return messages;
}
#endif

} // namespace

void TestEnglishPlurals::initTestCase() {
    // An empty name means that no language with a file was installed. If the test were started
    // under French, this would fail and Qt Test would run none of the other slots, instead of
    // reporting each text as wrong.
    QCOMPARE(krv::installTranslators({QStringLiteral(KRV_QM_DIR)}), QString());
}

void TestEnglishPlurals::countsReadInEnglish_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // Makes two rows from one text, for the counts 1 and 2. The row for 1 is the telling one: a
    // text that is not found comes back as its source with %n filled in, "1 levels", and fails.
    // For 2 the source already reads correctly, so that row would pass even without a translation.
    const auto both = [](const char* context, const char* source, const QString& one,
                         const QString& two) {
        const QString name = QString::fromLatin1(source);
        // The source is passed as an argument and not as the format, because addRow() works like
        // printf and would take the %n and %1 within it for directives.
        QTest::addRow("%s, one", source) << QString::fromLatin1(context) << name << 1 << one;
        QTest::addRow("%s, two", source) << QString::fromLatin1(context) << name << 2 << two;
    };
    both("krv::LeftCopy", "%n levels", QStringLiteral("1 level"), QStringLiteral("2 levels"));
    // The lookup fills in %n alone. The markers %1, %2 and %3 are for later calls of arg(), so
    // they still stand in the expected texts.
    both("krv::GameData",
         "The program %1 announces %n levels of %2 bytes, but holds %3 bytes of levels",
         QStringLiteral("The program %1 announces 1 level of %2 bytes, but holds %3 bytes of "
                        "levels"),
         QStringLiteral("The program %1 announces 2 levels of %2 bytes, but holds %3 bytes of "
                        "levels"));
    both("krv::GameData",
         "The name block of program %1 is damaged: the name of %n bytes must be followed by 0, "
         "%2, 0, 0",
         QStringLiteral("The name block of program %1 is damaged: the name of 1 byte must be "
                        "followed by 0, %2, 0, 0"),
         QStringLiteral("The name block of program %1 is damaged: the name of 2 bytes must be "
                        "followed by 0, %2, 0, 0"));
    both("krv::TypedLevel", "row %1 of the level holds %n values; a row has %2",
         QStringLiteral("row %1 of the level holds 1 value; a row has %2"),
         QStringLiteral("row %1 of the level holds 2 values; a row has %2"));
    both("krv::LevelFileReader", "Row %1 of level %2 is %n characters long; a row line has %3",
         QStringLiteral("Row %1 of level %2 is 1 character long; a row line has %3"),
         QStringLiteral("Row %1 of level %2 is 2 characters long; a row line has %3"));
    both("krv::CalculatorFile", "The calculator file ends within its header: it is %n bytes long",
         QStringLiteral("The calculator file ends within its header: it is 1 byte long"),
         QStringLiteral("The calculator file ends within its header: it is 2 bytes long"));
    both("krv::CalculatorFile",
         "The calculator file's data section is %n bytes long, too short for a program",
         QStringLiteral("The calculator file's data section is 1 byte long, too short for a "
                        "program"),
         QStringLiteral("The calculator file's data section is 2 bytes long, too short for a "
                        "program"));
    both("krv::CalculatorFile",
         "The calculator file's variable header is %n bytes long; a TI-83 file has %1",
         QStringLiteral("The calculator file's variable header is 1 byte long; a TI-83 file has "
                        "%1"),
         QStringLiteral("The calculator file's variable header is 2 bytes long; a TI-83 file has "
                        "%1"));
    both("krv::CalculatorFile",
         "The calculator file's variable is %n bytes long, but its data section holds %1; the "
         "file must hold one variable alone",
         QStringLiteral("The calculator file's variable is 1 byte long, but its data section "
                        "holds %1; the file must hold one variable alone"),
         QStringLiteral("The calculator file's variable is 2 bytes long, but its data section "
                        "holds %1; the file must hold one variable alone"));
    both("krv::CalculatorFile",
         "The program %1 says it is %n bytes long, but its variable holds %2",
         QStringLiteral("The program %1 says it is 1 byte long, but its variable holds %2"),
         QStringLiteral("The program %1 says it is 2 bytes long, but its variable holds %2"));
}

void TestEnglishPlurals::countsReadInEnglish() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, text);
    // The context and the source must match those in the program letter for letter. When a text is
    // reworded there, its row here has to follow.
    QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                         source.toLatin1().constData(), nullptr, count),
             text);
}

// krv_en.ts holds the texts that count, as lupdate finds them in the sources, each given its
// forms, and no other text.
void TestEnglishPlurals::holdsEveryCountingText() {
#ifndef KRV_LUPDATE
    // Without KRV_LUPDATE the comparison cannot be made, and messagesOf(), which has no other
    // user, is left out under the same condition.
    QSKIP("lupdate is the build machine's: the Windows build has none");
#else
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file is new and in a folder of its own, so lupdate finds no earlier entries to carry
    // over; what it holds comes from the sources alone.
    const QString fresh = folder.filePath(QStringLiteral("krv_en.ts"));
    const QString problem = krv::test::writeFreshTranslations(QStringLiteral(KRV_LUPDATE),
                                                              QStringLiteral(KRV_SOURCE_DIR), fresh,
                                                              {QStringLiteral("-pluralonly")});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QSet<QString> counting = messagesOf(fresh);
    // Keeps the comparison below from passing on two empty sets, for instance if the fresh file
    // could not be read. Ten is also the number of texts in the table above.
    QVERIFY(counting.size() >= 10);
    QSet<QString> unfinished;
    const QSet<QString> held =
        messagesOf(QStringLiteral(KRV_SOURCE_DIR "/translations/krv_en.ts"), &unfinished);
    // Works in both directions: a counting text added to the sources but not to krv_en.ts fails,
    // and so does an entry left there after its text has gone.
    QCOMPARE(held, counting);
    QCOMPARE(unfinished, QSet<QString>());
#endif
}

// Installed after the English forms, as installTranslators() does when the language has a file.
void TestEnglishPlurals::ownLanguageComesFirst() {
    // Qt asks the translator installed last first, so French answers before the English forms that
    // initTestCase() put in place.
    QVERIFY(krv::installTranslator(QStringLiteral("fr"), {QStringLiteral(KRV_QM_DIR)}));
    QCOMPARE(QCoreApplication::translate("krv::LeftCopy", "%n levels", nullptr, 1),
             QStringLiteral("1 niveau"));
    QCOMPARE(QCoreApplication::translate("krv::LeftCopy", "%n levels", nullptr, 2),
             QStringLiteral("2 niveaux"));
}

// The lookups need no windows, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestEnglishPlurals)
#include "tst_englishplurals.moc"
