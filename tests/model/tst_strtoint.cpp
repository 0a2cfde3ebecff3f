// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/error.h"
#include "model/strtoint.h"

#include <QTest>

#include <string_view>
#include <system_error>

using namespace krv;

// Checks how numbers are read from text, by two sets of rules. strToInt and tryStrToInt take
// 32-bit values, allow leading spaces and read digits after $ as hexadecimal; the first throws on
// bad text, the second returns false. readWholeNumber takes the base as an argument, accepts no
// spaces and returns an error code, which tells malformed text from a number that is too large.
class TestStrToInt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valid_data();
    void valid();
    void invalid_data();
    void invalid();
    void wholeNumber_data();
    void wholeNumber();
};

void TestStrToInt::valid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QStringLiteral("5") << 5;
    QTest::newRow("leading spaces") << QStringLiteral("   42") << 42;
    QTest::newRow("plus") << QStringLiteral("+7") << 7;
    QTest::newRow("minus") << QStringLiteral("-5") << -5;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("largest") << QStringLiteral("2147483647") << 2147483647;
    // Written as a subtraction because 2147483648 does not fit in an int, so the minus sign would
    // be applied to a wider type.
    QTest::newRow("smallest") << QStringLiteral("-2147483648") << int(-2147483647 - 1);
    QTest::newRow("hex") << QStringLiteral("$10") << 16;
    QTest::newRow("hex either case") << QStringLiteral("$aBc") << 0xabc;
    // Up to eight hexadecimal digits are taken as a 32-bit pattern, not as a magnitude: all bits
    // set is -1, and the high bit alone is the smallest int.
    QTest::newRow("hex pattern -1") << QStringLiteral("$FFFFFFFF") << -1;
    QTest::newRow("hex pattern high bit") << QStringLiteral("$80000000") << int(-2147483647 - 1);
    QTest::newRow("hex after spaces") << QStringLiteral("  $ff") << 255;
}

void TestStrToInt::valid() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(strToInt(text), value);
}

void TestStrToInt::invalid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted"); // as the message shows it; empty for the text itself
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
    QTest::newRow("letters") << QStringLiteral("abc") << QString();
    QTest::newRow("sign only") << QStringLiteral("-") << QString();
    // Spaces are skipped only in front of the number; after it, even one makes the text invalid.
    QTest::newRow("trailing space") << QStringLiteral("5 ") << QString();
    QTest::newRow("trailing text") << QStringLiteral("2 ; levels") << QString();
    // Only spaces are skipped, not other white space. The message shows the tab escaped, so this
    // row needs its own expected text.
    QTest::newRow("leading tab") << QStringLiteral("\t5") << QStringLiteral("\\x095");
    QTest::newRow("too large") << QStringLiteral("2147483648") << QString();
    QTest::newRow("too small") << QStringLiteral("-2147483649") << QString();
    QTest::newRow("many digits") << QStringLiteral("99999999999999999999999999") << QString();
    // A sign and $ do not go together; negative values are written as bit patterns instead.
    QTest::newRow("sign before hex") << QStringLiteral("-$10") << QString();
    QTest::newRow("hex without digits") << QStringLiteral("$") << QString();
    QTest::newRow("nine hex digits") << QStringLiteral("$100000000") << QString();
    QTest::newRow("bad hex digit") << QStringLiteral("$1G") << QString();
    QTest::newRow("decimal point") << QStringLiteral("1.5") << QString();
    QTest::newRow("double sign") << QStringLiteral("+-1") << QString();
}

void TestStrToInt::invalid() {
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    try {
        strToInt(text);
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value")
                                      .arg(quoted.isEmpty() ? text : quoted));
        // strToInt is given only the text, and its error carries 0 as the line.
        QCOMPARE(error.line(), 0);
    }
    qint32 untouched = 1234;
    // The same texts must fail in the form that reports by its return value instead of throwing.
    QVERIFY(!tryStrToInt(text, &untouched));
}

void TestStrToInt::wholeNumber_data() {
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("error"); // std::errc, 0 when read
    QTest::addColumn<qlonglong>("value");
    const int read = 0;
    // The codes are kept as int, the type of the table column; 0 is the value of a default
    // std::errc and means success.
    const int invalid = int(std::errc::invalid_argument);
    const int outOfRange = int(std::errc::result_out_of_range);
    QTest::newRow("digits") << QByteArray("12") << 10 << read << 12LL;
    QTest::newRow("plus") << QByteArray("+12") << 10 << read << 12LL;
    QTest::newRow("minus") << QByteArray("-12") << 10 << read << -12LL;
    QTest::newRow("largest") << QByteArray("9223372036854775807") << 10 << read
                             << 9223372036854775807LL;
    // One more than the largest qlonglong. The text is well formed, so the error is outOfRange and
    // not invalid.
    QTest::newRow("beyond the type")
        << QByteArray("9223372036854775808") << 10 << outOfRange << 0LL;
    QTest::newRow("many digits, signed")
        << QByteArray("+99999999999999999999") << 10 << outOfRange << 0LL;
    QTest::newRow("empty") << QByteArray() << 10 << invalid << 0LL;
    QTest::newRow("plus alone") << QByteArray("+") << 10 << invalid << 0LL;
    QTest::newRow("minus alone") << QByteArray("-") << 10 << invalid << 0LL;
    // One plus is accepted in front of the digits, but it must not let a second sign through.
    QTest::newRow("two signs") << QByteArray("+-1") << 10 << invalid << 0LL;
    QTest::newRow("leading space") << QByteArray(" 1") << 10 << invalid << 0LL;
    QTest::newRow("a space inside") << QByteArray("1 2") << 10 << invalid << 0LL;
    QTest::newRow("text after") << QByteArray("12a") << 10 << invalid << 0LL;
    QTest::newRow("hex") << QByteArray("fF") << 16 << read << 255LL;
    // The plus is accepted in base 10 only, and in base 16 the digits stand alone: "0x10" fails at
    // the x.
    QTest::newRow("no plus before hex") << QByteArray("+ff") << 16 << invalid << 0LL;
    QTest::newRow("no prefix in hex") << QByteArray("0x10") << 16 << invalid << 0LL;
}

void TestStrToInt::wholeNumber() {
    QFETCH(QByteArray, digits);
    QFETCH(int, base);
    QFETCH(int, error);
    QFETCH(qlonglong, value);
    // A value that no row expects, so a write on failure would be noticed.
    qlonglong got = -7;
    // The view carries its own length, so the end of the digits comes from there and not from a
    // terminating zero.
    QCOMPARE(int(readWholeNumber(std::string_view(digits.constData(), size_t(digits.size())), &got,
                                 base)),
             error);
    // The value is written only when read.
    QCOMPARE(got, error == 0 ? value : -7LL);
}

QTEST_GUILESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
