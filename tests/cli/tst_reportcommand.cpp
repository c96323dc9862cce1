// verdaline report, run as a user runs it, with no display. It sends
// nothing: it reads the inventory and the settings of the per-user data
// folder. The report is read back with poppler's pdftotext, pdfinfo and
// pdffonts.
#include "common/languages.h"
#include "config/configurationfile.h"
#include "fleet/sitereport.h"
#include "fleet/sitereportpdf.h"
#include "inventory/inventoryrecorder.h"
#include "inventory/inventorysession.h"
#include "inventory/inventorystore.h"
#include "settings/settingsfile.h"
#include "state/saveddevice.h"
#include "testing/relaytables.h"

#include "cliuser.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// About 10,000 characters: numbered pieces, so that a lost or doubled piece
// anywhere shows. With blanks, the text wraps between words; without, it must
// wrap anywhere.
QString longValue(const QString &start, bool blanks)
{
    QString text = start;
    for (int i = 0; text.size() < 10000; ++i)
        text += (blanks ? QStringLiteral(" w") : QStringLiteral("-")) + QString::number(i);
    return text;
}

QString squeezed(QString text)
{
    text = text.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

struct Controller
{
    QString name;
    QString address;
    int port;
    QString mac;
    QString host;
    QString account;
    QString mode; // L, P or S
    QString mask;
};

ConfigSnapshot::Octets octets(const QString &dotted)
{
    ConfigSnapshot::Octets out {};
    const QStringList parts = dotted.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        out[std::size_t(i)] = qint16(parts.value(i).toInt());
    return out;
}

// Greenfield Farm: Garden and Pump backed up (Pump's name, host and account
// are 10,000 characters long), Cabin heard and never backed up. Garden has
// relay names in the settings file.
QList<Controller> greenfield()
{
    return {
        { "Garden", "198.18.0.11", 80, "00:04:A3:01:02:01", "sched.example.net", "<b>4711</b> & co", "L",
            "255.255.255.0" },
        { longValue("Pump", true), "198.18.0.12", 8080, "00:04:A3:01:02:02", longValue("host", false),
            longValue("account", true), "P", "255.255.0.0" },
    };
}

const QString farmNotes = QStringLiteral("Gate code 1234; the <i>pump house</i> is behind the barn.");
const QStringList gardenRelays { "Roses", "Lawn, north", "Hedge", "Beds", "Orchard", "Drip", "Pots", "Spare" };

void seed(const CliUser &user)
{
    InventoryStore store(user.filePath(InventoryStore::fileName()));
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    for (const Controller &c : greenfield()) {
        ConfigurationFile file;
        file.controller = { c.name, "VD8", c.address, c.port, c.mac };
        file.saved = at("2026-11-02T08:05:00Z");
        ConfigSnapshot &s = file.configuration;
        s.name = c.name;
        s.port = QString::number(c.port);
        s.ip = octets(c.address);
        s.mask = octets(c.mask);
        s.gateway = octets("198.18.0.1");
        s.dns = octets("198.18.0.2");
        s.macText = c.mac;
        s.host = c.host;
        s.account = c.account;
        s.mode = c.mode;
        s.stackVersion = "2.1";
        s.applicationVersion = "8.40";
        const InventoryStore::Sighting as { c.name, "VD8", c.address, c.port, "broadcast" };
        QVERIFY(store.recordSightings("Greenfield Farm", { as }, at("2026-11-02T08:00:00Z")));
        QVERIFY(InventoryRecorder::recordBackup(store, "Greenfield Farm", as, file, at("2026-11-02T08:05:00Z")));
    }
    QVERIFY(store.recordSightings(
        "Greenfield Farm", { { "Cabin", "VD8", "198.18.0.13", 8081, "probe" } }, at("2026-11-01T07:00:00Z")));
    QVERIFY(store.recordSightings("Depot", { { "Shed", "VD8", "198.18.0.14", 80, "probe" } }, at("2026-11-01T07:00:00Z")));
    const QList<InventoryStore::Site> sites = store.sites();
    for (const InventoryStore::Site &site : sites) {
        if (site.name == QLatin1String("Greenfield Farm"))
            QVERIFY(store.setSiteDetails(site.id, farmNotes, QStringLiteral(""), site.version));
    }
    QVERIFY(store.setLastUsedSite("Depot"));

    SavedDeviceTable table;
    RelayTables relays;
    for (int i = 0; i < 8; ++i)
        relays.relayNames[std::size_t(i)] = gardenRelays.at(i).section(QLatin1Char(','), 0, 0);
    SavedDevice garden;
    garden.type = "VD8";
    garden.name = "Garden";
    garden.parameterRecord = makeParamRec(relays);
    table.append(garden);
    QVERIFY(saveSettings(user.dataDir(), table));
}

struct Word
{
    int page; // from 1
    QRectF box;
    QString text;
};

struct PageBox
{
    QSizeF size;
    QList<Word> words;
};

QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Every word of the file with its box, by page, as pdftotext -bbox gives them.
QList<PageBox> wordsOf(const QString &pdf)
{
    const QString html = tool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PageBox> pages;
    for (const QString &part : html.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch page = pageTag.match(part);
        if (!page.hasMatch())
            continue;
        PageBox box { QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()), {} };
        for (auto it = wordTag.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            box.words << Word { int(pages.size() + 1),
                QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                    QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                unescaped(w.captured(5)) };
        }
        pages << box;
    }
    return pages;
}

// The words' text in reading order (top to bottom, then left to right),
// squeezed.
QString textOf(QList<Word> words)
{
    std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (qAbs(a.box.top() - b.box.top()) > 1)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    QString out;
    for (const Word &w : words)
        out += w.text;
    return squeezed(out);
}

QString info(const QString &pdf, const QString &key)
{
    for (const QString &line : tool(QStringLiteral("pdfinfo"), { pdf }).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

// The dates and times as the command line shows them: in English, with
// its locale (the runs have LC_ALL=C).
void speakAsTheCommandLine()
{
    Languages::apply(QStringLiteral("en"));
    QLocale::setDefault(QLocale(QStringLiteral("en")));
}

} // namespace

class tst_ReportCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { speakAsTheCommandLine(); }
    void pageSize_data();
    void pageSize();
    void report_holdsEveryValueInsideThePages();
    void noSite_reportsTheSiteUsedLast();
    void refusals_data();
    void refusals();
};

void tst_ReportCommand::pageSize_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("size");
    QTest::newRow("the United States use Letter") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("Canada uses Letter in English") << "en_CA" << int(QPageSize::Letter);
    QTest::newRow("and in French") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("Mexico uses Letter") << "es_MX" << int(QPageSize::Letter);
    QTest::newRow("Germany uses A4") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Spain uses A4") << "es_ES" << int(QPageSize::A4);
    QTest::newRow("Britain uses A4") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("the C locale gives A4") << "C" << int(QPageSize::A4);
}

void tst_ReportCommand::pageSize()
{
    QFETCH(QString, locale);
    QFETCH(int, size);
    QCOMPARE(int(SiteReportPdf::pageSizeFor(QLocale(locale)).id()), size);
}

void tst_ReportCommand::report_holdsEveryValueInsideThePages()
{
    CliUser user;
    seed(user);
    const QString pdf = user.homeFile(QStringLiteral("greenfield.pdf"));
    const QDate before = QDate::currentDate();
    const CliRun run = user.run({ "report", "--site", "Greenfield Farm", pdf });
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(run.err.isEmpty());

    QCOMPARE(info(pdf, QStringLiteral("Title")), QStringLiteral("Site report: Greenfield Farm"));
    QVERIFY2(info(pdf, QStringLiteral("Page size")).contains(QLatin1String("A4")),
        qPrintable(info(pdf, QStringLiteral("Page size"))));
    // Every font is embedded: pdffonts' "emb" column says yes on each line.
    const QStringList fonts = tool(QStringLiteral("pdffonts"), { pdf }).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
    for (const QString &line : fonts.mid(2))
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))),
            qPrintable(line));

    const QList<PageBox> pages = wordsOf(pdf);
    QVERIFY(pages.size() > 4);
    const QString pageCount = QString::number(pages.size());
    QCOMPARE(info(pdf, QStringLiteral("Pages")), pageCount);

    // Nothing runs over: every word lies inside the page, within the margins
    // (15 mm, 42.5 points; pdftotext rounds a little).
    for (const PageBox &page : pages) {
        const QRectF inside = QRectF(QPointF(0, 0), page.size).adjusted(41, 41, -41, -41);
        for (const Word &w : page.words)
            QVERIFY2(inside.contains(w.box), qPrintable(QStringLiteral("page %1: \"%2\" at %3,%4-%5,%6")
                                                      .arg(w.page)
                                                      .arg(w.text.left(40))
                                                      .arg(w.box.left())
                                                      .arg(w.box.top())
                                                      .arg(w.box.right())
                                                      .arg(w.box.bottom())));
    }

    // Every page ends in "Page N of M", the lowest line of the page; the
    // rest is the page's content.
    QList<QList<Word>> content;
    for (const PageBox &page : pages) {
        qreal footer = 0;
        for (const Word &w : page.words)
            footer = std::max(footer, w.box.top());
        QList<Word> foot;
        QList<Word> rest;
        for (const Word &w : page.words)
            (qAbs(w.box.top() - footer) < 1 ? foot : rest) << w;
        QCOMPARE(textOf(foot), QStringLiteral("Page%1of%2").arg(foot.value(0).page).arg(pageCount));
        content << rest;
    }

    // The first page: the name, the notes as written (markup drawn as
    // text), the date and the counts.
    const QString first = textOf(content.first());
    for (const QString &expected : { QStringLiteral("Greenfield Farm"), farmNotes,
             QStringLiteral("Controllers: 3 (answering: 0, not seen: 3)") })
        QVERIFY2(first.contains(squeezed(expected)), qPrintable(first));
    // The date of the run (either side of a midnight during it).
    const QString dated = squeezed(QStringLiteral("Date: ") + Languages::shownDate(before));
    const QString datedAfter = squeezed(QStringLiteral("Date: ") + Languages::shownDate(now.toLocalTime().date()));
    QVERIFY2(first.contains(dated) || first.contains(datedAfter), qPrintable(first + QStringLiteral(" / ") + dated));

    // The table: from page 2 until the first controller's section (Cabin's,
    // by name the first). Its columns are found by the headers'
    // first words on page 2; each column's text, read down the pages with the
    // header repeated on each removed, holds every controller's value in it.
    qsizetype sectionsStart = 1;
    while (sectionsStart < content.size() && !textOf(content.at(sectionsStart)).startsWith(QLatin1String("Cabin")))
        ++sectionsStart;
    QVERIFY(sectionsStart > 1 && sectionsStart < content.size());
    const QStringList headers = SiteReport::columns();
    QList<qreal> starts;
    {
        QList<Word> words = content.at(1);
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.box.top() < b.box.top(); });
        // The first line below the "Controllers" heading.
        const qreal top = words.at(1).box.top();
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
        for (const Word &w : words) {
            if (qAbs(w.box.top() - top) < 1 && starts.size() < headers.size()
                && w.text == headers.at(starts.size()).section(QLatin1Char(' '), 0, 0))
                starts << w.box.left();
        }
    }
    QCOMPARE(starts.size(), headers.size());
    QList<QList<Word>> columnWords(headers.size());
    for (qsizetype p = 1; p < sectionsStart; ++p) {
        for (const Word &w : content.at(p)) {
            qsizetype column = headers.size() - 1;
            while (column > 0 && w.box.left() < starts.at(column) - 1)
                --column;
            columnWords[column] << w;
        }
    }
    QList<QStringList> expectedRows;
    for (const Controller &c : greenfield())
        expectedRows << QStringList { c.name, c.address + ':' + QString::number(c.port), c.mac, "VD8", "2.1 / 8.40",
            c.mode == "L" ? "(L) Local Mode" : "(P) Polling Mode", c.host, c.account };
    expectedRows << QStringList { "Cabin", "198.18.0.13:8081", "", "VD8", "", "", "", "" };
    for (qsizetype column = 0; column < 8; ++column) {
        QString text = textOf(columnWords.at(column));
        text.remove(squeezed(headers.at(column)));
        for (const QStringList &row : expectedRows)
            QVERIFY2(text.contains(squeezed(row.at(column))),
                qPrintable(QStringLiteral("%1: %2 not in %3").arg(headers.at(column), row.at(column).left(60), text.left(200))));
    }
    // Status, last seen and last backup: each column holds exactly the
    // inventory's times in the language's words, row by row (the table is
    // in the order of the names: Cabin, Garden, Pump).
    {
        InventoryStore store(user.filePath(InventoryStore::fileName()));
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        QList<InventoryStore::Controller> rows = store.controllers(QStringLiteral("Greenfield Farm"));
        QCOMPARE(rows.size(), 3);
        std::sort(rows.begin(), rows.end(),
            [](const InventoryStore::Controller &a, const InventoryStore::Controller &b) { return a.name < b.name; });
        QCOMPARE(rows.first().name, QStringLiteral("Cabin"));
        QVERIFY(!rows.first().lastBackup.isValid());
        const auto shown = [](const QDateTime &t) {
            return t.isValid() ? Languages::shownDateTime(t.toLocalTime()) : QString();
        };
        QString status;
        QString seen;
        QString backedUp;
        for (const InventoryStore::Controller &c : rows) {
            QVERIFY(c.lastSeen.isValid());
            status += InventoryStatus::text(c.lastSeen, false, now);
            seen += shown(c.lastSeen);
            backedUp += shown(c.lastBackup);
        }
        const QList<QString> expected { status, seen, backedUp };
        for (qsizetype column = 8; column < 11; ++column) {
            QString text = textOf(columnWords.at(column));
            text.remove(squeezed(headers.at(column)));
            QCOMPARE(text, squeezed(expected.at(column - 8)));
        }
    }

    // The sections: the values are the right-hand column, in the order the
    // printout prints them, and Garden's relay names follow its
    // configuration.
    // (The headings, in a larger font, run over the whole width: their
    // words are left out of the values by their height.)
    QList<Word> values;
    QList<Word> all;
    qreal bodyHeight = 0;
    for (qsizetype p = sectionsStart; p < content.size(); ++p) {
        for (const Word &w : content.at(p)) {
            if (w.text == QLatin1String("Device"))
                bodyHeight = w.box.height();
        }
    }
    QVERIFY(bodyHeight > 0);
    for (qsizetype p = sectionsStart; p < content.size(); ++p) {
        for (const Word &w : content.at(p)) {
            all << w;
            if (w.box.left() > pages.at(p).size.width() * 0.35 && w.box.height() < bodyHeight * 1.15)
                values << w;
        }
    }
    const QString valueText = textOf(values);
    QString expectedValues;
    for (const Controller &c : greenfield()) {
        QVERIFY2(textOf(all).contains(squeezed(c.name)), qPrintable(c.name.left(40)));
        expectedValues += c.name + "VD8" + c.mac + c.host + c.account
            + (c.mode == "L" ? "(L) Local Mode" : "(P) Polling Mode") + "Not Active" + c.address + c.address
            + c.mask + "198.18.0.1" + "198.18.0.2" + QString::number(c.port) + "2.1" + "8.40";
        if (c.name == QLatin1String("Garden"))
            expectedValues += gardenRelays.join(QString()).remove(QStringLiteral(", north"));
    }
    QVERIFY2(valueText.contains(squeezed(expectedValues)), qPrintable(valueText.left(400)));
    // The password is never part of the report.
    QVERIFY(!textOf(all).contains(QLatin1String("Password")));
    // Cabin has no backup: its section says so.
    QVERIFY(textOf(all).contains(QLatin1String("Cabin") + squeezed(SiteReport::tr("No backup of this controller has been kept."))));
}

// Without --site the report is of the site used last (Depot here).
void tst_ReportCommand::noSite_reportsTheSiteUsedLast()
{
    CliUser user;
    seed(user);
    const QString pdf = user.homeFile(QStringLiteral("last.pdf"));
    const CliRun run = user.run({ "report", pdf });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(info(pdf, QStringLiteral("Title")), QStringLiteral("Site report: Depot"));
    QList<Word> words;
    for (const PageBox &page : wordsOf(pdf))
        words << page.words;
    const QString text = textOf(words);
    QVERIFY2(text.contains(QLatin1String("Controllers:1(answering:0,notseen:1)")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("Shed")));
    QVERIFY(!text.contains(QLatin1String("Garden")) && !text.contains(QLatin1String("Cabin")));
}

void tst_ReportCommand::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("a site the inventory does not know")
        << QStringList { "report", "--site", "Nowhere", "out.pdf" } << 1
        << "verdaline: There is no site \"Nowhere\" in the inventory.\n";
    QTest::newRow("a site differing in case only")
        << QStringList { "report", "--site", "greenfield farm", "out.pdf" } << 1
        << "verdaline: There is no site \"greenfield farm\" in the inventory.\n";
    QTest::newRow("no file") << QStringList { "report", "--site", "Depot" } << 1 << "no file given";
    QTest::newRow("a file that cannot be written")
        << QStringList { "report", "--site", "Depot", "missing/folder/out.pdf" } << 2 << "missing/folder/out.pdf";
}

void tst_ReportCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    CliUser user;
    seed(user);
    const CliRun run = user.run(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!QFile::exists(user.homeFile(QStringLiteral("out.pdf"))));
}

QTEST_GUILESS_MAIN(tst_ReportCommand)
#include "tst_reportcommand.moc"
