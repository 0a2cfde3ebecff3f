#include "model/error.h"
#include "model/strtoint.h"

#include <QTest>

using namespace krv;

class TestStrToInt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valid_data();
    void valid();
    void invalid_data();
    void invalid();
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
    QTest::newRow("smallest") << QStringLiteral("-2147483648") << int(-2147483647 - 1);
    QTest::newRow("hex") << QStringLiteral("$10") << 16;
    QTest::newRow("hex either case") << QStringLiteral("$aBc") << 0xabc;
    QTest::newRow("hex pattern -1") << QStringLiteral("$FFFFFFFF") << -1;
    QTest::newRow("hex pattern high bit") << QStringLiteral("$80000000") << int(-2147483647 - 1);
    QTest::newRow("hex after spaces") << QStringLiteral("  $ff") << 255;
}

void TestStrToInt::valid() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text), value);
}

void TestStrToInt::invalid_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces only") << QStringLiteral("   ");
    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("sign only") << QStringLiteral("-");
    QTest::newRow("trailing space") << QStringLiteral("5 ");
    QTest::newRow("trailing text") << QStringLiteral("2 ; levels");
    QTest::newRow("leading tab") << QStringLiteral("\t5");
    QTest::newRow("too large") << QStringLiteral("2147483648");
    QTest::newRow("too small") << QStringLiteral("-2147483649");
    QTest::newRow("many digits") << QStringLiteral("99999999999999999999999999");
    QTest::newRow("sign before hex") << QStringLiteral("-$10");
    QTest::newRow("hex without digits") << QStringLiteral("$");
    QTest::newRow("nine hex digits") << QStringLiteral("$100000000");
    QTest::newRow("bad hex digit") << QStringLiteral("$1G");
    QTest::newRow("decimal point") << QStringLiteral("1.5");
    QTest::newRow("double sign") << QStringLiteral("+-1");
}

void TestStrToInt::invalid() {
    QFETCH(QString, text);
    try {
        StrToInt(text);
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        QCOMPARE(error.line(), 0);
    }
    qint32 untouched = 1234;
    QVERIFY(!TryStrToInt(text, &untouched));
}

QTEST_GUILESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
