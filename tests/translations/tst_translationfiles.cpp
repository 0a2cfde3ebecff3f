// SPDX-License-Identifier: GPL-2.0-or-later
// The translation files as the translators leave them: every text of the program translated, none
// left over from texts the program no longer has, and every translation keeping what the program
// fills in or the keyboard needs: the placeholders %1 to %9 and %n, and an accelerator (&) where
// the English text has one.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

class TestTranslationFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextTranslated_data();
    void everyTextTranslated();
};

namespace {

/** One <message> of a .ts file. */
struct Message {
    QString context;
    QString source;
    /** The translation, or each plural form of it (<numerusform>). */
    QStringList translations;
    /** The translation's type attribute: "unfinished", "vanished", "obsolete" or empty. */
    QString type;
    qint64 line = 0;
};

QList<Message> readMessages(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}, xml.lineNumber()};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(u"type").toString();
            // A plural translation holds its forms; a plain one its text.
            QString text;
            QStringList forms;
            while (xml.readNext() != QXmlStreamReader::Invalid &&
                   !(xml.isEndElement() && xml.name() == u"translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms << xml.readElementText();
            }
            message.translations = forms.isEmpty() ? QStringList{text} : forms;
            messages << message;
        }
    }
    if (xml.hasError())
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

/** The placeholders of `text`: "%1" to "%9" and "%n", each once. */
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

/** Whether `text` marks an accelerator: a "&" that is not the "&&" of a written ampersand. */
bool hasAccelerator(const QString& text) {
    return QString(text).remove(QStringLiteral("&&")).contains(u'&');
}

/** What is wrong with `message`'s translation, or nothing. */
QStringList problems(const Message& m) {
    if (m.type == u"unfinished")
        return {QStringLiteral("not translated yet")};
    if (m.type == u"vanished" || m.type == u"obsolete")
        return {QStringLiteral("no longer a text of the program (%1)").arg(m.type)};
    QStringList found;
    const QSet<QString> wanted = placeholders(m.source);
    for (const QString& translation : m.translations) {
        if (translation.trimmed().isEmpty()) {
            found << QStringLiteral("empty translation");
            continue;
        }
        const QSet<QString> given = placeholders(translation);
        if (given != wanted) {
            QStringList missing = (wanted - given).values();
            QStringList extra = (given - wanted).values();
            missing.sort();
            extra.sort();
            found << QStringLiteral("placeholders differ in \"%1\" (missing: %2; not in the "
                                    "English text: %3)")
                         .arg(translation, missing.join(u' '), extra.join(u' '));
        }
        if (hasAccelerator(m.source) && !hasAccelerator(translation))
            found << QStringLiteral("no accelerator (&) in \"%1\"").arg(translation);
    }
    return found;
}

} // namespace

void TestTranslationFiles::everyTextTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("German") << QStringLiteral("de");
}

void TestTranslationFiles::everyTextTranslated() {
    QFETCH(QString, language);
    const QString path = QStringLiteral(KRV_TRANSLATIONS_SOURCE "/krv_%1.ts").arg(language);
    QString error;
    const QList<Message> messages = readMessages(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
    // The program has a few hundred texts; a file with none was not read as a .ts file.
    QVERIFY2(messages.size() > 100, qPrintable(QStringLiteral("%1 holds %2 texts")
                                                   .arg(path)
                                                   .arg(messages.size())));
    QStringList wrong;
    for (const Message& m : messages) {
        for (const QString& problem : problems(m))
            wrong << QStringLiteral("line %1, %2 \"%3\": %4")
                         .arg(m.line)
                         .arg(m.context, m.source, problem);
    }
    // The first few are named; the count says how much is left.
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2 of %3 texts need work, e.g.\n%4")
                                             .arg(path)
                                             .arg(wrong.size())
                                             .arg(messages.size())
                                             .arg(wrong.mid(0, 15).join(u'\n'))));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
