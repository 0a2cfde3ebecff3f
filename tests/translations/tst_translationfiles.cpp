// SPDX-License-Identifier: GPL-2.0-or-later
// The translation files as the translators leave them: every text of the program translated, none
// left over from texts the program no longer has, and every translation keeping what the program
// fills in or the keyboard needs: the placeholders %1 to %9 and %n, and an accelerator (&) where
// the English text has one. And the files are current: they hold every text lupdate finds in the
// sources (`make translations` was run after the last change of a text).

#include "freshtranslations.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

class TestTranslationFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void holdsEveryText_data();
    void holdsEveryText();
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

/**
 * The text of the element the reader stands on, up to its end: lupdate writes a control character
 * such as the CR of "\r\n" as <byte value="xd"/>. The forms of a plural translation
 * (<numerusform>) go to `forms`.
 */
QString readText(QXmlStreamReader& xml, QStringList* forms = nullptr) {
    const QString element = xml.name().toString();
    QString text;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd() &&
           !(xml.isEndElement() && xml.name() == element)) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            text += QChar(value.mid(1).toUShort(nullptr, 16));
        } else if (forms && xml.isStartElement() && xml.name() == u"numerusform") {
            *forms << readText(xml);
        }
    }
    return text;
}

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
            context = readText(xml);
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}, xml.lineNumber()};
        } else if (xml.name() == u"source") {
            message.source = readText(xml);
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds its forms; a plain one its text.
            QStringList forms;
            const QString text = readText(xml, &forms);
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

/** `text` on one line of the test's output: line breaks written as \r and \n. */
QString oneLine(QString text) {
    return text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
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

void TestTranslationFiles::holdsEveryText_data() {
    everyTextTranslated_data();
}

void TestTranslationFiles::everyTextTranslated() {
    QFETCH(QString, language);
    const QString path = QStringLiteral(KRV_TRANSLATIONS_SOURCE "/krv_%1.ts").arg(language);
    QString error;
    const QList<Message> messages = readMessages(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
    // The program has a few hundred texts; a file with none was not read as a .ts file.
    QVERIFY2(messages.size() > 100,
             qPrintable(QStringLiteral("%1 holds %2 texts").arg(path).arg(messages.size())));
    QStringList wrong;
    for (const Message& m : messages) {
        for (const QString& problem : problems(m))
            wrong << QStringLiteral("line %1, %2 \"%3\": %4")
                         .arg(m.line)
                         .arg(m.context, oneLine(m.source), oneLine(problem));
    }
    // Each is listed for the translators; the failure counts them.
    for (const QString& line : std::as_const(wrong))
        qInfo("%s", qPrintable(line));
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2 of %3 texts need work")
                                             .arg(path)
                                             .arg(wrong.size())
                                             .arg(messages.size())));
}

void TestTranslationFiles::holdsEveryText() {
    QFETCH(QString, language);
    // lupdate reads the same sources as the krv_lupdate target into a new file of its own.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
    const QString problem = krv::test::writeFreshTranslations(
        QStringLiteral(KRV_LUPDATE), QStringLiteral(KRV_SOURCE_DIR), fresh);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QString error;
    const QList<Message> found = readMessages(fresh, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString path = QStringLiteral(KRV_TRANSLATIONS_SOURCE "/krv_%1.ts").arg(language);
    const QList<Message> kept = readMessages(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSet<QString> held;
    for (const Message& m : kept)
        held << m.context + QLatin1Char('|') + m.source;
    QStringList missing;
    for (const Message& m : found) {
        if (!held.contains(m.context + QLatin1Char('|') + m.source))
            missing << QStringLiteral("%1 \"%2\"").arg(m.context, oneLine(m.source));
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 lacks %2 texts of the sources (run `make "
                                       "translations`), e.g.\n%3")
                            .arg(path)
                            .arg(missing.size())
                            .arg(missing.mid(0, 5).join(u'\n'))));
    QVERIFY(found.size() > 100);
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
