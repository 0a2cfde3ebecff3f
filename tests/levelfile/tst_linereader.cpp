// SPDX-License-Identifier: GPL-2.0-or-later
// The lines of typed text, as every reader of it counts them.

#include "levelfile/linereader.h"

#include <QTest>

// Runs LineReader over short texts and checks both the lines it yields and the numbers it gives
// them. Each row pairs a text with its expected lines; the test drains the reader into a list,
// comparing the line number with the list's size after each line, then compares the whole list.
class TestLineReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitsLines_data();
    void splitsLines();
};

void TestLineReader::splitsLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("empty") << QByteArray() << QByteArrayList();
    QTest::newRow("no line break") << QByteArray("a") << QByteArrayList{"a"};
    QTest::newRow("last break ends the last line") << QByteArray("a\n") << QByteArrayList{"a"};
    QTest::newRow("LF, CR and CR LF")
        << QByteArray("a\nb\rc\r\nd") << QByteArrayList{"a", "b", "c", "d"};
    // CR and LF pair up only in the order CR LF, so here each ends a line and a blank one lies
    // between.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"};
    QTest::newRow("CR CR LF is two breaks")
        << QByteArray("a\r\r\nb") << QByteArrayList{"a", "", "b"};
    QTest::newRow("blank lines") << QByteArray("\n\na\n\n") << QByteArrayList{"", "", "a", ""};
    QTest::newRow("lone CR at the end") << QByteArray("a\r") << QByteArrayList{"a"};
    QTest::newRow("Ctrl+Z ends the text")
        << QByteArray("a\nb\x1a\nc\n") << QByteArrayList{"a", "b"};
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the a
    // would join \x1a.
    QTest::newRow("Ctrl+Z first") << QByteArray("\x1a"
                                                "a\n")
                                  << QByteArrayList();
    QTest::newRow("other control bytes are text")
        << QByteArray("a\tb\x0b\x0c\n\x85\xa0") << QByteArrayList{"a\tb\x0b\x0c", "\x85\xa0"};
}

void TestLineReader::splitsLines() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, lines);
    krv::LineReader reader(text);
    QCOMPARE(reader.lineNumber(), 0);
    QByteArrayList read;
    std::string_view line;
    while (reader.next(&line)) {
        read << QByteArray(line.data(), qsizetype(line.size()));
        QCOMPARE(reader.lineNumber(), int(read.size()));
    }
    QCOMPARE(read, lines);
    QCOMPARE(reader.lineNumber(), int(lines.size()));
    // A reader at its end stays there: one more call must still return false.
    QVERIFY(!reader.next(&line));
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"
