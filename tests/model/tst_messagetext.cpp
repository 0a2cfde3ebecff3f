// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/messagetext.h"

#include <QTest>

using namespace krv;

// Checks how texts and paths are put into messages: control characters become \x and two hex
// digits, and a quoted text is also cut at forty characters, with an ellipsis for the rest. Table
// rows feed the quote and path tests; the huge text has a test of its own, which also shows that
// escaping alone does not cut.
class TestMessageText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quote_data();
    void quote();
    void hugeTextIsCutBeforeItIsConverted();
    void pathsAreShownAsTheSystemWritesThem_data();
    void pathsAreShownAsTheSystemWritesThem();
};

void TestMessageText::quote_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << QByteArray("abc") << QStringLiteral("abc");
    QTest::newRow("forty characters") << QByteArray(40, 'x') << QString(40, u'x');
    QTest::newRow("forty-one are cut") << QByteArray(41, 'x') << QString(40, u'x') + QChar(0x2026);
    QTest::newRow("escape sequence")
        << QByteArray("\x1b]0;t\x07") << QStringLiteral("\\x1b]0;t\\x07");
    QTest::newRow("tab, CR, LF, DEL")
        << QByteArray("\t\r\n\x7f") << QStringLiteral("\\x09\\x0d\\x0a\\x7f");
    // Split so that the escape \x9b does not swallow the b, itself a hex digit.
    QTest::newRow("C1 control") << QByteArray("a\x9b"
                                              "b")
                                << QStringLiteral("a\\x9bb");
    QTest::newRow("Latin-1 letter") << QByteArray("caf\xe9") << QStringLiteral("caf\u00e9");
    // Of these 41 characters the first 40 are kept, 39 x and one escape character, and the second
    // gives way to the ellipsis. Escaping then makes four characters of the one kept, so the
    // result is 44 long and no escape is cut in half.
    QTest::newRow("cut counts characters before escaping")
        << QByteArray(39, 'x') + "\x1b\x1b" << QString(39, u'x') + QStringLiteral("\\x1b\u2026");
}

void TestMessageText::quote() {
    QFETCH(QByteArray, text);
    QFETCH(QString, quoted);
    QCOMPARE(quoteForMessage(QByteArrayView(text)), quoted);
    // Latin-1 maps each byte to the character of the same code, so both overloads must give the
    // same text.
    QCOMPARE(quoteForMessage(QString::fromLatin1(text)), quoted);
}

void TestMessageText::hugeTextIsCutBeforeItIsConverted() {
    const QByteArray huge(10 * 1024 * 1024, '9');
    const QString quoted = quoteForMessage(QByteArrayView(huge));
    // Forty digits and the ellipsis.
    QCOMPARE(quoted.size(), 41);
    QCOMPARE(escapeForMessage(QStringLiteral("a\x1b")), QStringLiteral("a\\x1b"));
    QCOMPARE(escapeForMessage(QString(300, u'n')).size(), 300);
}

void TestMessageText::pathsAreShownAsTheSystemWritesThem_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
#ifdef Q_OS_WIN
    QTest::newRow("drive path") << QStringLiteral("C:/Users/ann/levels/castle.z80")
                                << QStringLiteral("C:\\Users\\ann\\levels\\castle.z80");
    QTest::newRow("network path") << QStringLiteral("//server/share/castle.z80")
                                  << QStringLiteral("\\\\server\\share\\castle.z80");
    // Both changes meet here: the slash becomes a backslash and the line feed \x0a.
    QTest::newRow("control character")
        << QStringLiteral("levels/new\nline.z80") << QStringLiteral("levels\\new\\x0aline.z80");
#else
    QTest::newRow("absolute path") << QStringLiteral("/home/ann/levels/castle.z80")
                                   << QStringLiteral("/home/ann/levels/castle.z80");
    // A backslash is a character of a Unix file name, not a separator.
    QTest::newRow("backslash in a name")
        << QStringLiteral("/home/ann/a\\b.z80") << QStringLiteral("/home/ann/a\\b.z80");
    QTest::newRow("control character")
        << QStringLiteral("levels/new\nline.z80") << QStringLiteral("levels/new\\x0aline.z80");
#endif
    // Unlike a quoted text, a path keeps its full length, so the file name at its end still shows.
    QTest::newRow("long path is not cut") << QString(300, u'n') << QString(300, u'n');
}

void TestMessageText::pathsAreShownAsTheSystemWritesThem() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(pathForMessage(path), shown);
}

QTEST_GUILESS_MAIN(TestMessageText)
#include "tst_messagetext.moc"
