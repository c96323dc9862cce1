// "Save to File…" and "Load from File…" of the configuration window, with a
// scripted controller and scripted file dialogs.
#include "config/configmessages.h"
#include "config/configrules.h"
#include "device/devicerecordset.h"
#include "config/configurationfile.h"
#include "configfixture.h"
#include "probes.h"
#include "sequences.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <functional>

using Change = std::function<void(ConfigurationFile &)>;
// Needed for the Change columns of the data tables. Here a change receives the whole file object,
// not just its snapshot.
Q_DECLARE_METATYPE(Change)

namespace {

// Written without the controller's base address, the form in which queriesAfter returns requests.
const QString login = QStringLiteral("?lu=admin&lp=qz");

// Every login gets the configuration, everything else an empty page.
void answerAsController(ConfigFixture &f)
{
    // The base is copied into the lambda because the responder is called long after this function
    // has returned.
    const QString base = f.base();
    f.test.http->responder = [base](const QString &url) {
        // Only the user part is matched, so the scripted controller accepts whatever password is
        // typed. It also stores nothing: after an update or a reopening, a login still gets the
        // original configuration.
        if (url.mid(base.size()).startsWith(QStringLiteral("?lu=admin")))
            return FakeHttpFetch::body(configReply());
        return FakeHttpFetch::body(QString());
    };
}

// Opens the window on the scripted controller.
frmVD8Config &openOnController(ConfigFixture &f)
{
    // The responder and the password must both be in place before openWindow, which uses them
    // while logging in.
    answerAsController(f);
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    // The QVERIFY macros return without a value, which a function returning a reference cannot do,
    // so a failure here ends the program instead.
    if (!openWindow(w))
        qFatal("the configuration window did not open");
    // Tests read prompts from shown[0] and count them, so anything shown while opening is dropped
    // first.
    f.test.prompt.clear();
    return w;
}

// A file saved from the scripted controller, changed by change, written into
// the documents folder; gives its path.
QString writeFile(ConfigFixture &f, const Change &change, const QString &name = QStringLiteral("Garden.json"))
{
    // The file is built from the same configReply that the scripted controller sends. Before
    // change runs it therefore matches the open window, and whatever change touches is the only
    // difference a load can find.
    ConfigurationFile file = ConfigurationFile::fromRead(
        f.link.session, ConfigRules::readConfiguration(DeviceRecordSet(configReply())), f.test.clock.now());
    change(file);
    const QString path = QDir(f.test.files.documentsFolder()).filePath(name);
    QString message;
    if (!file.write(path, &message))
        qFatal("%s", qPrintable(message));
    return path;
}

// The order matters: markedControls reports names in this order, and the tests compare whole lists
// and expect the focus on the first entry. The list has 8 single controls and 16 address octets,
// such as txtgw_3 for the last gateway octet.
QStringList editControls()
{
    QStringList names { "txtdname", "optOpMode_0", "optOpMode_1", "optOpMode_2", "txthost", "txtaccount",
        "chkdhcp", "txthport" };
    for (const char *row : { "txtipaddress_%1", "txtnm_%1", "txtgw_%1", "txtdns_%1" }) {
        for (int i = 0; i < 4; ++i)
            names << QString::fromLatin1(row).arg(i);
    }
    return names;
}

// The controls shown as loaded from a file (underlined, with the description).
QStringList markedControls(QWidget &w)
{
    QStringList marked;
    for (const QString &name : editControls()) {
        QWidget *control = w.findChild<QWidget *>(name);
        const bool underlined = control->font().underline();
        const bool described = control->accessibleDescription() == ConfigMessages::loadedFromFile();
        // The two signs of a loaded value must go together. A control with just one of them stops
        // the run, since this helper has no other way to fail the calling test.
        if (underlined != described)
            qFatal("%s: underline and description disagree", qPrintable(name));
        if (underlined)
            marked << name;
    }
    return marked;
}

// from is the number of requests already made, taken by the caller beforehand. Cutting off the
// base turns a request for the bare address into an empty string, which is why the restart rows
// end with one.
QStringList queriesAfter(const ConfigFixture &f, int from)
{
    QStringList queries;
    for (const QString &url : f.test.http->urls.mid(from))
        queries << url.mid(f.base().size());
    return queries;
}

} // namespace

class tst_ConfigFileWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void saveWritesConfigurationAsRead();
    void saveCancelledWritesNothing();
    void saveFailureTold();
    void loadMarksOnlyWhatDiffers_data();
    void loadMarksOnlyWhatDiffers();
    void otherController_data();
    void otherController();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void reopeningClearsMarks();
};

// Runs after each test and each data row, so a test has to close its window and wait until it is
// idle before it returns.
void tst_ConfigFileWindow::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

void tst_ConfigFileWindow::saveWritesConfigurationAsRead()
{
    ConfigFixture f;
    // A password in the session, different from the typed one, lets the search of the saved text
    // below cover both.
    f.link.session.password = QStringLiteral("unused");
    frmVD8Config &w = openOnController(f);
    // Taken after the login, to show further down that saving works from what was already read and
    // sends no request.
    const int sent = int(f.test.http->urls.size());
    // An edit that was not sent is not part of what was read.
    setText(w, "txtdname", "Orchard");
    const QString path = f.test.files.documents.filePath(QStringLiteral("chosen.json"));
    f.test.files.answers << path;

    click(w, "cmdSaveFile");

    QCOMPARE(f.test.files.asked.size(), 1);
    QCOMPARE(f.test.files.asked[0].kind, QStringLiteral("save"));
    QCOMPARE(f.test.files.asked[0].caption, ConfigMessages::saveFileCaption());
    // The suggested name uses Garden, the name as read, and not the Orchard typed into the box
    // above, followed by the date.
    QCOMPARE(f.test.files.asked[0].start,
        f.test.files.documents.filePath(QStringLiteral("Garden 2026-12-12.json")));
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text, ConfigMessages::fileSaved(QDir::toNativeSeparators(path)));
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Information);
    QCOMPARE(f.test.http->urls.size(), sent);

    ConfigurationFile saved;
    QString message;
    QVERIFY2(ConfigurationFile::read(path, &saved, &message), qPrintable(message));
    QCOMPARE(saved.configuration.name, QStringLiteral("Garden"));
    QCOMPARE(saved.configuration.macText, QStringLiteral("00:04:A3:01:02:FF"));
    QCOMPARE(saved.configuration.stackVersion, QStringLiteral("Rev. 3.1"));
    QCOMPARE(saved.controller.address, QStringLiteral("198.18.0.11"));
    // The file holds its save time in UTC, so the fixture's clock is converted before comparing.
    QCOMPARE(saved.saved, f.test.clock.time.toUTC());
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    // The raw bytes are searched, not the parsed object, so a password would be found under
    // whatever key it was written.
    QVERIFY(!text.contains("qz"));
    QVERIFY(!text.contains("unused"));
    QVERIFY(w.isVisible());
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));
}

void tst_ConfigFileWindow::saveCancelledWritesNothing()
{
    ConfigFixture f;
    frmVD8Config &w = openOnController(f);
    // No answer is queued, so the file dialog counts as cancelled: it was asked once, but no
    // message follows and the folder stays empty.
    click(w, "cmdSaveFile");
    QCOMPARE(f.test.files.asked.size(), 1);
    QVERIFY(f.test.prompt.shown.isEmpty());
    QCOMPARE(QDir(f.test.files.documentsFolder()).entryList(QDir::Files), QStringList {});
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));
}

void tst_ConfigFileWindow::saveFailureTold()
{
    ConfigFixture f;
    frmVD8Config &w = openOnController(f);
    // The subfolder does not exist, so the file cannot be created there.
    const QString path = f.test.files.documents.filePath(QStringLiteral("gone/Garden.json"));
    f.test.files.answers << path;
    click(w, "cmdSaveFile");
    QCOMPARE(f.test.prompt.shown.size(), 1);
    // The message is built with an empty reason and its last character cut off, which leaves the
    // part before the reason. The reason itself can vary with the system, so only this beginning
    // is compared.
    QVERIFY2(
        f.test.prompt.shown[0].text.startsWith(ConfigMessages::fileNotWritten(path, QString()).chopped(1)),
        qPrintable(f.test.prompt.shown[0].text));
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));
}

void tst_ConfigFileWindow::loadMarksOnlyWhatDiffers_data()
{
    // marked lists control names in the order of editControls, and count is the number of
    // differences told to the user.
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("queries"); // sent by Update Device after its login

    QTest::newRow("the same values") << Change([](ConfigurationFile &) {}) << QStringList {} << 0
                                     << QStringList {};
    QTest::newRow("host and account") << Change([](ConfigurationFile &file) {
        file.configuration.host = QStringLiteral("other.example.org");
        file.configuration.account = QStringLiteral("42");
    }) << QStringList { "txthost", "txtaccount" }
                                      << 2 << QStringList { "?ls=other.example.org", "?li=42" };
    // One octet differs and one control is marked, yet the update sends all four gateway octets
    // together, with the changed one as k11=1. An address change also restarts the controller.
    QTest::newRow("one gateway octet")
        << Change([](ConfigurationFile &file) { file.configuration.gateway[3] = 1; })
        << QStringList { "txtgw_3" } << 1 << QStringList { "?k0E=192&k0F=168&k10=1&k11=1", "?m=r", "" };
    // Marks and requests follow different orders: the marks are mode, DHCP, port, while the update
    // sends mode, port, DHCP. The mode S goes out as its character code, 83.
    QTest::newRow("mode, dhcp and port") << Change([](ConfigurationFile &file) {
        file.configuration.mode = QStringLiteral("S");
        file.configuration.dhcpFlags = 1;
        file.configuration.port = QStringLiteral("8080");
    }) << QStringList { "optOpMode_2", "chkdhcp", "txthport" }
                                         << 3 << QStringList { "?k8F=83", "?lh=8080", "?k16=1", "?m=r", "" };
    // An empty mode means the file gives none. It is not a difference, so no option button
    // changes, nothing is marked and nothing is sent.
    QTest::newRow("no mode in the file leaves the mode")
        << Change([](ConfigurationFile &file) { file.configuration.mode.clear(); }) << QStringList {} << 0
        << QStringList {};
    QTest::newRow("versions are never loaded") << Change([](ConfigurationFile &file) {
        file.configuration.stackVersion = QStringLiteral("Rev. 9");
        file.configuration.applicationVersion = QStringLiteral("Rev. 9");
    }) << QStringList {} << 0 << QStringList {};
}

void tst_ConfigFileWindow::loadMarksOnlyWhatDiffers()
{
    QFETCH(Change, change);
    QFETCH(QStringList, marked);
    QFETCH(int, count);
    QFETCH(QStringList, queries);

    ConfigFixture f;
    frmVD8Config &w = openOnController(f);
    // Taken after the window's own login, so the later checks see only what loading and updating
    // send.
    const int sent = int(f.test.http->urls.size());
    f.test.files.answers << writeFile(f, change);

    click(w, "cmdLoadFile");

    QCOMPARE(f.test.files.asked.size(), 1);
    QCOMPARE(f.test.files.asked[0].kind, QStringLiteral("open"));
    QCOMPARE(f.test.files.asked[0].start, f.test.files.documentsFolder());
    QCOMPARE(f.test.prompt.texts(), QStringList { ConfigMessages::fileLoaded(count) });
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Information);
    QCOMPARE(markedControls(w), marked);
    // The check box has no text: its note shows the mark.
    QCOMPARE(control<QLabel>(w, "Label3")->font().underline(), marked.contains("chkdhcp"));
    QCOMPARE(text(w, "lblsversion"), QStringLiteral("Rev. 3.1"));
    QCOMPARE(text(w, "lblaversion"), QStringLiteral("Rev. 1.07"));
    QCOMPARE(text(w, "lblmacA"), QStringLiteral("00:04:A3:01:02:FF"));
    // After a load the focus sits on the first marked control. With no focus widget the name is
    // empty, so the comparison fails rather than crashing. Rows without marks say nothing about
    // the focus.
    if (!marked.isEmpty())
        QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), marked[0]);
    // Nothing is sent until Update Device, which sends what differs.
    QCOMPARE(f.test.http->urls.size(), sent);
    click(w, "cmdAction_0");
    QVERIFY(waitIdle(w));
    // The update logs in again, sends the changes and logs out, unless it restarted the
    // controller. With the same values that leaves login and ?m=o; with the gateway octet it is
    // login, the octets, ?m=r and the bare request.
    QCOMPARE(queriesAfter(f, sent),
        QStringList { login } + queries
            + (queries.contains("?m=r") ? QStringList {} : QStringList { "?m=o" }));
    QVERIFY(!w.isVisible());
}

void tst_ConfigFileWindow::otherController_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("name");

    // The answer is kept as a plain int and turned back into a Prompt::Answer when queued. The
    // name column is what the name box must show afterwards.
    QTest::newRow("yes loads") << int(Prompt::AnswerYes) << "Orchard";
    QTest::newRow("no leaves the window") << int(Prompt::AnswerNo) << "Garden";
}

void tst_ConfigFileWindow::otherController()
{
    QFETCH(int, answer);
    QFETCH(QString, name);

    ConfigFixture f;
    frmVD8Config &w = openOnController(f);
    // Name and MAC address both differ from the scripted controller's, and the question must quote
    // both from the file.
    f.test.files.answers << writeFile(f, [](ConfigurationFile &file) {
        file.configuration.name = QStringLiteral("Orchard");
        file.configuration.macText = QStringLiteral("00:04:A3:0A:0B:0C");
    });
    f.test.prompt.answers << Prompt::Answer(answer);

    click(w, "cmdLoadFile");

    QVERIFY(!f.test.prompt.shown.isEmpty());
    const RecordingPrompt::Shown &question = f.test.prompt.shown[0];
    QCOMPARE(question.text,
        QStringLiteral(
            "This file was saved from another controller (Orchard, 00:04:A3:0A:0B:0C). Load its values "
            "anyway?"));
    QCOMPARE(question.icon, Prompt::Question);
    QCOMPARE(question.buttons, Prompt::YesNo);
    QCOMPARE(question.title, QStringLiteral("Verdaline Admin"));
    // Yes is followed by a second message after the question; No ends with the question alone.
    QCOMPARE(f.test.prompt.shown.size(), answer == Prompt::AnswerYes ? 2 : 1);
    QCOMPARE(text(w, "txtdname"), name);
    // The MAC address is never loaded.
    QCOMPARE(text(w, "lblmacA"), QStringLiteral("00:04:A3:01:02:FF"));
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));
}

void tst_ConfigFileWindow::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    ConfigSnapshot config = ConfigRules::readConfiguration(DeviceRecordSet(configReply()));
    // With another name in the file, a load that went through by mistake would show Orchard in the
    // window, where the test expects Garden.
    config.name = QStringLiteral("Orchard");
    const QByteArray good = ConfigurationFile::fromRead({}, config, QDateTime::currentDateTimeUtc()).toJson();
    QByteArray newer = good;
    // The replacements match the exact text toJson writes, including the space after the colon. If
    // that layout changes, they replace nothing and these rows hold a good file, which is not
    // refused.
    newer.replace("\"version\": 1", "\"version\": 2");
    QByteArray other = good;
    other.replace("verdaline-configuration", "verdaline-remote-list");

    QTest::newRow("another format") << other << "it is not a Verdaline configuration file";
    QTest::newRow("newer version")
        << newer << "it was saved by a newer program (file version 2; this program reads version 1)";
    // Without its last 30 bytes the JSON is never closed, which is reported apart from text that
    // was not JSON to begin with.
    QTest::newRow("cut short") << good.left(good.size() - 30) << "the file ends too early; it was cut short";
    QTest::newRow("not JSON") << QByteArray("Garden;80;192.168.1.20\n") << "it is not JSON (illegal value)";
    // Spaces after the closing brace are still valid JSON, so the 10,485,760 added bytes leave
    // size as the only ground for refusal.
    QTest::newRow("10 MB") << good + QByteArray(10 * 1024 * 1024, ' ')
                           << "it is too large for a configuration file";
}

void tst_ConfigFileWindow::refusedFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    ConfigFixture f;
    frmVD8Config &w = openOnController(f);
    const QString path = f.test.files.documents.filePath(QStringLiteral("Orchard.json"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(content), content.size());
    // Closing flushes the content to disk before the window reads the file.
    out.close();
    f.test.files.answers << path;

    click(w, "cmdLoadFile");

    QCOMPARE(f.test.prompt.texts(), QStringList { ConfigMessages::fileNotRead(path, reason) });
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(text(w, "txtdname"), QStringLiteral("Garden"));
    QCOMPARE(markedControls(w), QStringList {});
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));
}

void tst_ConfigFileWindow::reopeningClearsMarks()
{
    ConfigFixture f;
    frmVD8Config &w = openOnController(f);
    // All four DNS octets differ from the controller's, so four controls are marked.
    f.test.files.answers << writeFile(f, [](ConfigurationFile &file) {
        file.configuration.dns = { 1, 1, 1, 1 };
    });
    click(w, "cmdLoadFile");
    QCOMPARE(markedControls(w).size(), 4);
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));

    // Each opening asks for the password again, and the first script is used up. The window must
    // then show the controller's own values, 8 in the first DNS octet, not the 1 loaded before.
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    QVERIFY(openWindow(w));
    QCOMPARE(markedControls(w), QStringList {});
    QCOMPARE(text(w, "txtdns_0"), QStringLiteral("8"));
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));
}

QTEST_MAIN(tst_ConfigFileWindow)
#include "tst_configfilewindow.moc"
