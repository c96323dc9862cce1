// Every language's file against the texts the sources hold now (the
// template lupdate gathers at build time): each text has a finished
// translation, none is left over from texts gone from the sources, and each
// translation keeps its source's placeholders and accelerator. Within a
// window (a context), a translation's accelerators stay as distinct as the
// English ones. scripts/translations brings the files up to date; this test
// then lists what is left to translate.
#include "common/languages.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

// The messages of a Qt Linguist file; false with a reason when it cannot be
// read.
bool readTs(const QString &path, QList<Message> *messages, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"TS" || name == u"message") {
            if (name == u"message")
                message = Message { context, {}, {}, {}, {} };
            continue;
        }
        if (name == u"context") {
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"source") {
            message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages->append(message);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        *reason = path + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

QString key(const Message &m)
{
    return m.context + QLatin1Char('|') + m.source + QLatin1Char('|') + m.comment;
}

QString shown(const Message &m)
{
    return QStringLiteral("  %1: \"%2\"").arg(m.context, m.source.left(70).replace(QLatin1Char('\n'), QLatin1String("\\n")));
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    // Each placeholder counts once: a text may use one twice, and a plural
    // text ("%n controller(s)") carries it in each of its forms.
    found.removeDuplicates();
    found.sort();
    return found;
}

// The accelerator's key, lower case; empty when the text has none ("&&" is
// a plain ampersand).
QString accelerator(const QString &text)
{
    QString keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        keys += text.at(i + 1).toLower();
    }
    return keys;
}

} // namespace

class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();

private:
    QList<Message> m_template;
};

void tst_TranslationFiles::initTestCase()
{
    QString reason;
    QVERIFY2(readTs(QStringLiteral(VERDALINE_TRANSLATION_TEMPLATE), &m_template, &reason), qPrintable(reason));
    QVERIFY(!m_template.isEmpty());
}

void tst_TranslationFiles::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : Languages::codes()) {
        if (code != QLatin1String("en"))
            QTest::newRow(qPrintable(Languages::nativeName(code))) << code;
    }
}

void tst_TranslationFiles::everyTextTranslated()
{
    QFETCH(QString, language);
    const QString path
        = QStringLiteral(VERDALINE_TRANSLATIONS_DIR "/verdaline-admin_") + language + QStringLiteral(".ts");
    QList<Message> messages;
    QString reason;
    QVERIFY2(readTs(path, &messages, &reason), qPrintable(reason));

    QMap<QString, Message> byKey;
    QStringList vanished;
    for (const Message &m : std::as_const(messages)) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            vanished << shown(m);
        else
            byKey.insert(key(m), m);
    }
    QSet<QString> current;
    QStringList untranslated;
    QStringList wrongPlaceholders;
    QStringList wrongAccelerators;
    // Per window: the English accelerator keys and the translated ones.
    QMap<QString, QMap<QString, QSet<QString>>> keysByContext;
    for (const Message &source : std::as_const(m_template)) {
        current.insert(key(source));
        const auto found = byKey.constFind(key(source));
        if (found == byKey.cend() || found->type == QLatin1String("unfinished") || found->translation.isEmpty()) {
            untranslated << shown(source);
            continue;
        }
        if (placeholders(found->translation) != placeholders(source.source))
            wrongPlaceholders << shown(source) + QStringLiteral(" -> \"") + found->translation + QLatin1Char('"');
        const QString english = accelerator(source.source);
        const QString translated = accelerator(found->translation);
        if (english.size() != translated.size())
            wrongAccelerators << shown(source) + QStringLiteral(" -> \"") + found->translation + QLatin1Char('"');
        else if (!translated.isEmpty())
            keysByContext[source.context][translated].insert(english);
    }
    for (const Message &m : std::as_const(messages)) {
        if (m.type.isEmpty() && !current.contains(key(m)))
            vanished << shown(m);
    }
    for (auto context = keysByContext.cbegin(); context != keysByContext.cend(); ++context) {
        for (auto key = context->cbegin(); key != context->cend(); ++key) {
            if (key->size() > 1) {
                wrongAccelerators << QStringLiteral("  %1: &%2 stands for %3 English keys")
                                         .arg(context.key(), key.key())
                                         .arg(key->size());
            }
        }
    }

    QStringList problems;
    const auto report = [&problems](const char *what, const QStringList &list) {
        if (!list.isEmpty())
            problems << QStringLiteral("%1 (%2):").arg(QLatin1String(what)).arg(list.size()) << list;
    };
    report("not translated yet", untranslated);
    report("no longer in the sources", vanished);
    report("placeholders differ", wrongPlaceholders);
    report("accelerators differ", wrongAccelerators);
    if (!problems.isEmpty())
        problems.prepend(path + QStringLiteral(" (scripts/translations brings it up to date):"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_translationfiles.moc"
