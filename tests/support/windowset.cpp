/*
 * Builds the program's windows one at a time by name, each filled with fixed sample data, so that
 * a test can go through them all in the same way. entries() pairs a name with a function that
 * prepares the fakes, makes the window and shows it; open() looks the name up, runs that function
 * and keeps the result until the next open() or close(). The functions work on the set's shared
 * link, test and config, and what they change there stays for windows opened later. When the set
 * is made with an outside text, that text takes the place of many sample names, hosts, versions
 * and notes.
 */
#include "windowset.h"

#include "app/frmOBlink.h"
#include "app/uiquitwaitnote.h"
#include "config/frmBackupAll.h"
#include "config/frmChangePW.h"
#include "config/frmVD8Config.h"
#include "device/frmLogin.h"
#include "discovery/devicediscovery.h"
#include "discovery/frmFindByAddress.h"
#include "garden.h"
#include "config/configurationfile.h"
#include "fleet/drift.h"
#include "inventory/frmApplyProfile.h"
#include "inventory/frmAuditHistory.h"
#include "inventory/frmMakeProfile.h"
#include "inventory/frmRotatePassword.h"
#include "inventory/frmBackupHistory.h"
#include "inventory/frmDriftChanges.h"
#include "inventory/frmInventory.h"
#include "inventory/frmRestore.h"
#include "inventory/frmSite.h"
#include "inventory/frmTeamInventory.h"
#include "inventory/inventorysession.h"
#include "remote/frmRemoteDev.h"
#include "remote/frmRemoteDeviceDialog.h"
#include "scriptedfetch.h"
#include "service/frmServiceTest.h"
#include "settings/programsettings.h"
#include "testing/frmDirectRelayTest.h"
#include "testing/frmNameRelays.h"
#include "testing/frmSystemTest.h"
#include "testing/frmVD8TestSetup.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Queued as the first answer by the entries that log in before they ask for anything else.
const QString loginReply = QStringLiteral("ur:admin<br>un:Garden<br>");

// The login window's part: the default password and OK.
void clickOk(QDialog &login)
{
    // The button is found by its object name, so renaming cmdOK in the login window breaks the
    // entries that use this script.
    login.findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
}

RemoteDevice cabin()
{
    RemoteDevice d;
    d.octet1 = QStringLiteral("198");
    d.octet2 = QStringLiteral("18");
    d.octet3 = QStringLiteral("0");
    d.octet4 = QStringLiteral("14");
    d.port = QStringLiteral("8081");
    d.name = QStringLiteral("Cabin");
    d.type = QStringLiteral("VD8");
    return d;
}

// Replaces what the file held. The data is flushed when file goes out of scope, so a window made
// after this call reads the complete content.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

// Some entries call open() or show() first, and their window may be visible by now; show() is
// called only when it is not. Returning the pointer turns it into one to QWidget, which lets
// windows of different classes share one entry type. Deleting through it works because QWidget's
// destructor is virtual.
template <typename T> std::unique_ptr<QWidget> shown(std::unique_ptr<T> window)
{
    if (!window->isVisible())
        window->show();
    return window;
}

} // namespace

// Without an outside text the set stops at plain sample values. With one, the same fields are
// overwritten by it, and a saved device carrying the text is added to the settings, so the text
// also reaches windows by way of stored data.
WindowSet::WindowSet(const QString &outside)
    : m_outside(outside)
{
    // Selected first, because the lines below overwrite single fields of the session this fills
    // in.
    Garden::select(link.session);
    link.session.password = QStringLiteral("qz");
    config.name = QStringLiteral("Garden");
    config.host = QStringLiteral("sched.example.net");
    config.account = QStringLiteral("1234567");
    m_edited = cabin();
    if (outside.isEmpty())
        return;
    link.session.deviceName = outside;
    config.name = outside;
    config.host = outside;
    config.account = outside;
    link.defaultPassword = outside;
    SavedDevice saved;
    saved.type = QStringLiteral("VD8");
    saved.name = outside;
    QStringList relays;
    // Eight relay fields, each the outside text followed by a comma and 5. For the text Ab the
    // record reads <r>Ab,5 and then seven more Ab,5, with tabs between them. A tab or comma inside
    // the text would shift the fields.
    for (int i = 0; i < 8; ++i)
        relays << outside + QStringLiteral(",5");
    saved.parameterRecord = QStringLiteral("<r>") + relays.join(QLatin1Char('\t'));
    link.settings.append(saved);
}

// Starts from the standard configuration reply and puts the outside text in place of the values
// behind four keys; the device name is already the text, through configReply's argument.
QString WindowSet::configReplyText() const
{
    if (m_outside.isEmpty())
        return configReply();
    QString reply = configReply(m_outside);
    for (const char *key : { "sh:", "ac:", "sv:", "av:" }) {
        const QString k = QString::fromLatin1(key);
        // at is the first character behind the key, and the value runs up to the next <br>. In
        // sh:old<br>, at points to the o and three characters are replaced, leaving key and <br>
        // in place. The key has to occur in the reply: indexOf gives -1 for a missing one, and at
        // would then point near the start of the text.
        const qsizetype at = reply.indexOf(k) + k.size();
        reply.replace(at, reply.indexOf(QStringLiteral("<br>"), at) - at, m_outside);
    }
    return reply;
}

// One row of tab-separated fields: name, type, four address octets, port and an empty last field,
// ended by CR LF. The name is written as Latin-1, so characters beyond that set do not survive in
// the file.
QByteArray WindowSet::remoteFile() const
{
    const QString name = m_outside.isEmpty() ? QStringLiteral("Cabin") : m_outside;
    return name.toLatin1() + "\tVD8\t198\t18\t0\t14\t8081\t\r\n";
}

WindowSet::~WindowSet()
{
    // Done in the destructor's body, while the members are still alive: the window was built on
    // link, test and other parts of the set, and has to go before they do.
    close();
}

const QList<WindowSet::Entry> &WindowSet::entries()
{
    // Built once, on the first call, and shared by all sets. That is why the functions take the
    // set as a parameter and capture nothing; no window is made until open() calls one of them.
    // The order here is also the order names() gives.
    static const QList<Entry> list {
        { QStringLiteral("main"),
            [](WindowSet &s) {
                auto w = std::make_unique<frmOBlink>(s.link, s.test.platform);
                // Written before Form_Load, so the file is in place by the time the window loads.
                // Without an outside text no file is written here.
                if (!s.m_outside.isEmpty())
                    writeFile(s.test.paths.filePath(QStringLiteral("remotedevices.dat")), s.remoteFile());
                w->Form_Load();
                // Stopped after Form_Load, so that a timer started there does not keep running;
                // from here on its ticks cannot change the window while a test looks at it.
                w->timer()->stop();
                if (!s.m_outside.isEmpty()) {
                    // As long a name as a discovery reply can hold.
                    FakeDatagramSocket::deliver(*s.test.udp,
                        "obrin t=VD8 n=" + s.m_outside.left(1000).toLatin1() + " p=80 a=x",
                        QStringLiteral("198.18.0.10"));
                }
                // Delivered after Form_Load, when the window is set up. The two controllers differ
                // in name, address and port, 80 and 8080, so they cannot be taken for one device.
                FakeDatagramSocket::deliver(
                    *s.test.udp, "obrin t=VD8 n=Garden p=80 a=x", QStringLiteral("198.18.0.11"));
                FakeDatagramSocket::deliver(
                    *s.test.udp, "obrin t=VD8 n=Orchard p=8080 a=x", QStringLiteral("198.18.0.12"));
                return shown(std::move(w));
            } },
        { QStringLiteral("login"),
            [](WindowSet &s) {
                return shown(std::make_unique<frmLogin>(s.link.session, s.link.defaultPassword));
            } },
        { QStringLiteral("config"),
            [](WindowSet &s) {
                // The login script and the reply are queued before open(), because the opening
                // sequence uses them. A sequence that finds nothing queued would not get as far as
                // a filled window.
                s.test.modal.scripts << clickOk;
                s.test.http->answers << FakeHttpFetch::body(s.configReplyText());
                auto w = std::make_unique<frmVD8Config>(s.link, s.test.platform, nullptr);
                w->open();
                // open() does not wait for the sequence to end, so shown() makes sure that the
                // window is visible when the entry returns. A test that needs the finished state
                // has to wait for it, for instance with waitIdle.
                return shown(std::move(w));
            } },
        { QStringLiteral("changepassword"),
            [](WindowSet &s) {
                return shown(std::make_unique<frmChangePW>(s.link.session, s.test.prompt));
            } },
        { QStringLiteral("controllertest"),
            [](WindowSet &s) {
                auto w = std::make_unique<frmVD8TestSetup>(s.link, s.test.platform);
                w->Form_Load();
                return shown(std::move(w));
            } },
        { QStringLiteral("namerelays"),
            [](WindowSet &s) {
                return shown(std::make_unique<frmNameRelays>(s.relays, s.test.platform));
            } },
        { QStringLiteral("directrelay"),
            [](WindowSet &s) {
                s.test.modal.scripts << clickOk;
                // The order matters: the login reply comes first and the relay reply second,
                // matching the order of the requests.
                s.test.http->answers << FakeHttpFetch::body(loginReply)
                                     << FakeHttpFetch::body(
                                            QStringLiteral("cs: OK<br>os: RD<br>rn: 0<br>rs: 00000000<br>"));
                auto w = std::make_unique<frmDirectRelayTest>(s.link, s.test.platform);
                w->open();
                return shown(std::move(w));
            } },
        { QStringLiteral("systemtest"),
            [](WindowSet &s) {
                s.test.modal.scripts << clickOk;
                // Here only the login is answered; a further request would need another reply
                // queued behind this one.
                s.test.http->answers << FakeHttpFetch::body(loginReply);
                auto w = std::make_unique<frmSystemTest>(s.link, s.test.platform);
                w->open();
                return shown(std::move(w));
            } },
        { QStringLiteral("remotelist"),
            [](WindowSet &s) {
                // The list reads its file.
                writeFile(s.test.paths.filePath(QStringLiteral("remotedevices.dat")), s.remoteFile());
                // With Find by Address, as the main window opens it.
                return shown(std::make_unique<frmRemoteDev>(
                    s.link, s.test.platform, nullptr, [](QWidget *) { return QList<RemoteDevice>(); }));
            } },
        { QStringLiteral("remotedialog"),
            [](WindowSet &s) {
                // As Edit opens it.
                auto w = std::make_unique<frmRemoteDeviceDialog>(s.m_edited, s.test.prompt);
                // m_edited belongs to the set and not to this function, so the device is still
                // there while the dialog is open.
                w->fillFrom(s.m_edited);
                return shown(std::move(w));
            } },
        { QStringLiteral("findbyaddress"),
            [](WindowSet &s) {
                // A Find of the routed network: Barn answers, and Cabin,
                // which the remote list holds already.
                s.m_discovery = std::make_unique<DeviceDiscovery>(s.test.platform.newDiscoverySocket());
                // The socket is bound before the window gets the discovery. The set owns
                // m_discovery because the window works on it after this function has returned.
                s.m_discovery->bindport();
                // link outlives the window, so Cabin stays in the remote list for entries opened
                // later on the same set.
                s.link.remotes.append(s.m_edited);
                auto w = std::make_unique<frmFindByAddress>(
                    *s.m_discovery, s.link.remotes, s.test.paths.dataDir(), s.test.prompt);
                w->findChild<QLineEdit *>(QStringLiteral("txtRanges"))
                    ->setText(QStringLiteral("198.18.2.0/24, 198.18.0.14"));
                w->findChild<QAbstractButton *>(QStringLiteral("cmdFind"))->click();
                // Delivered after the click, so that the replies arrive while the search is under
                // way.
                FakeDatagramSocket::deliver(
                    *s.test.udp, "obrin t=VD8 n=Barn p=8080 a=x", QStringLiteral("198.18.2.5"));
                FakeDatagramSocket::deliver(
                    *s.test.udp, "obrin t=VD8 n=Cabin p=8081 a=x", QStringLiteral("198.18.0.14"));
                // Runs the event loop until the search ends, for at most ten seconds. Running out
                // of time only gives a warning; the window is shown as it is then.
                if (!QTest::qWaitFor([&w] { return !w->busy(); }, 10000))
                    qWarning("Find by Address did not end");
                return shown(std::move(w));
            } },
        { QStringLiteral("servicetest"),
            [](WindowSet &s) {
                return shown(std::make_unique<frmServiceTest>(s.config, s.test.platform));
            } },
        { QStringLiteral("backupall"),
            [](WindowSet &s) {
                // Not started: Cancel ends it at once.
                auto controllers = std::make_shared<ScriptedFetch::Shared>();
                // The fetch factory holds controllers by value, which keeps the shared script
                // alive as long as the backup has the factory. The script has no answer function,
                // and ScriptedFetch::fetch calls it, so this entry works only as long as the
                // backup is not started.
                auto *backup = new ConfigBackup(
                    { { QStringLiteral("Garden"), QStringLiteral("VD8"), QStringLiteral("198.18.0.11"), 80, QString() },
                        { QStringLiteral("Orchard"), QStringLiteral("VD8"), QStringLiteral("198.18.0.12"),
                            8080, QString() } },
                    [controllers] { return std::make_unique<ScriptedFetch>(controllers); }, s.link.settings,
                    s.link.defaultPassword, s.test.files.documentsFolder(), ConfigBackup::defaultJobs,
                    s.test.clock);
                auto w = std::make_unique<frmBackupAll>(*backup, s.test.files.documentsFolder());
                // The window is handed out as a plain QWidget and nobody else keeps the backup, so
                // the window becomes its parent and deletes it. The parent can only be set now,
                // since the window's constructor needs the backup first.
                backup->setParent(w.get());
                return shown(std::move(w));
            } },
        { QStringLiteral("inventory"),
            [](WindowSet &s) {
                // Garden answering, Orchard silent since November, Cabin
                // listed and never heard, with notes on Garden.
                s.m_inventory = std::make_unique<InventorySession>(
                    s.test.paths.filePath(InventoryStore::fileName()), s.test.clock);
                // Opened before store() is used. The session is a member because the window goes
                // on using it after this function ends.
                s.m_inventory->open();
                InventoryStore &store = s.m_inventory->store();
                const QString site = s.m_outside.isEmpty() ? QStringLiteral("Greenfield Farm") : s.m_outside;
                const QString garden = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                // Dated 40 days before the test clock, which makes Orchard the silent one next to
                // Garden, seen at the clock's own time.
                store.recordSightings(site,
                    { { QStringLiteral("Orchard"), QStringLiteral("VD8"), QStringLiteral("198.18.0.12"), 8080,
                        InventoryStore::foundBroadcast() } },
                    s.test.clock.time.addDays(-40));
                // Recorded as listed and not as sighted, so Cabin has an entry in the site without
                // ever having been heard.
                store.recordListed(site,
                    { { QStringLiteral("Cabin"), QStringLiteral("VD8"), QStringLiteral("198.18.0.14"), 8081,
                        InventoryStore::foundRemote() } },
                    s.test.clock.time);
                // One value serves both the sighting and the configuration below, so that both
                // calls describe the same controller by name, address and port.
                const InventoryStore::Sighting gardenSeen { garden, QStringLiteral("VD8"),
                    QStringLiteral("198.18.0.11"), 80, InventoryStore::foundBroadcast() };
                QList<qint64> ids;
                store.recordSightings(site, { gardenSeen }, s.test.clock.time, &ids);
                store.recordConfiguration(site, gardenSeen, QStringLiteral("00:11:22:33:44:55"),
                    s.m_outside.isEmpty() ? QStringLiteral("5.10") : s.m_outside,
                    s.m_outside.isEmpty() ? QStringLiteral("2.7") : s.m_outside, s.test.clock.time);
                // Read only after the sighting and the configuration are recorded, so c->version
                // is the version left by those writes when the notes are set. ids.value(0) gives 0
                // for an empty list instead of failing, and the notes are skipped when no
                // controller comes back.
                if (const std::optional<InventoryStore::Controller> c = store.controller(ids.value(0)))
                    store.setNotes(c->id, s.m_outside.isEmpty() ? QStringLiteral("Gate code 4711") : s.m_outside,
                        c->version);
                return shown(std::make_unique<frmInventory>(*s.m_inventory, s.test.platform, s.link));
            } },
        { QStringLiteral("driftchanges"),
            [](WindowSet &s) {
                // Garden's scheduling host and DNS server changed since its
                // backup.
                const QString garden = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                // The result is put together by hand and no comparison runs. Each difference names
                // the field, then the backup's value, then the present one; the outside text goes
                // into the present host only.
                Drift::Result result;
                result.status = Drift::Status::Changed;
                result.differences = { { QStringLiteral("schedulingHost"), QStringLiteral("sched.example.net"),
                                           s.m_outside.isEmpty() ? QStringLiteral("other.example") : s.m_outside },
                    { QStringLiteral("dns"), QStringLiteral("8.8.4.4"), QStringLiteral("8.8.8.8") } };
                return shown(std::make_unique<frmDriftChanges>(garden, result));
            } },
        { QStringLiteral("audithistory"),
            [](WindowSet &s) {
                // A check of Garden that found its scheduling host changed,
                // and a password rotation of Orchard.
                const QString garden = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                InventoryStore::AuditEntry e;
                e.time = s.test.clock.time;
                e.user = QStringLiteral("pat");
                e.workstation = QStringLiteral("van-2");
                e.site = QStringLiteral("Greenfield Farm");
                e.name = garden;
                e.mac = QStringLiteral("00:11:22:33:44:55");
                e.address = QStringLiteral("198.18.0.11");
                e.port = 80;
                e.action = InventoryStore::actionDrift();
                e.field = QStringLiteral("schedulingHost");
                e.oldValue = QStringLiteral("sched.example.net");
                e.newValue = s.m_outside.isEmpty() ? QStringLiteral("other.example") : s.m_outside;
                e.result = QStringLiteral("changed");
                // Copied once e is complete, so time, user, workstation and site are the same in
                // both entries; the lines below set what differs.
                InventoryStore::AuditEntry rotation = e;
                rotation.name = QStringLiteral("Orchard");
                rotation.address = QStringLiteral("198.18.0.12");
                rotation.port = 8080;
                rotation.action = InventoryStore::actionRotatePassword();
                rotation.field = QStringLiteral("password");
                // Old and new value are both the mask, so the entry shows that a password changed
                // but holds no password text.
                rotation.oldValue = InventoryStore::passwordMask();
                rotation.newValue = InventoryStore::passwordMask();
                rotation.result = QStringLiteral("applied and verified");
                return shown(std::make_unique<frmAuditHistory>(
                    QList<InventoryStore::AuditEntry> { e, rotation }, s.test.platform));
            } },
        { QStringLiteral("backuphistory"),
            [](WindowSet &s) {
                // Garden's two backups, the older one found unchanged since.
                const QString name = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                InventoryStore::Controller garden;
                garden.name = name;
                garden.address = QStringLiteral("198.18.0.11");
                garden.port = 80;
                ConfigurationFile file;
                file.controller.name = name;
                file.controller.address = garden.address;
                file.controller.port = 80;
                file.configuration.stackVersion = s.m_outside.isEmpty() ? QStringLiteral("5.10") : s.m_outside;
                file.configuration.applicationVersion = s.m_outside.isEmpty() ? QStringLiteral("2.7") : s.m_outside;
                file.saved = s.test.clock.time;
                // Newest first. Backup 1 was made 30 days before the test clock and last found
                // unchanged 2 days before it; backup 2 carries the clock's time twice. Both hold
                // the same JSON, made after file was completely filled in.
                const QList<InventoryStore::Backup> backups {
                    { 2, s.test.clock.time, s.test.clock.time, file.toJson() },
                    { 1, s.test.clock.time.addDays(-30), s.test.clock.time.addDays(-2), file.toJson() },
                };
                return shown(std::make_unique<frmBackupHistory>(garden, backups, true, s.test.platform));
            } },
        { QStringLiteral("applyprofile"),
            [](WindowSet &s) {
                // A new scheduling host and DNS server for Garden, which
                // has neither yet, and Cabin, which has no usable port.
                InventoryStore::Controller garden;
                garden.site = QStringLiteral("Greenfield Farm");
                garden.name = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                garden.type = QStringLiteral("VD8");
                garden.address = QStringLiteral("198.18.0.11");
                garden.port = 80;
                // Takes site and type from garden, then gets its own name and address and port 0.
                // Inside this function the variable hides the file's cabin().
                InventoryStore::Controller cabin = garden;
                cabin.name = QStringLiteral("Cabin");
                cabin.address = QStringLiteral("198.18.0.14");
                cabin.port = 0;
                // Only these two settings are given a value; the others stay as a new Profile has
                // them.
                Profile profile;
                profile.schedulingHost = QStringLiteral("new.example.net");
                profile.dns = ConfigSnapshot::Octets { 198, 18, 0, 53 };
                const QString path = s.test.files.documents.filePath(QStringLiteral("new host.json"));
                QString message;
                // A failed write only warns, and the message tells why the preview that follows
                // has no profile to load.
                if (!profile.write(path, &message))
                    qWarning("%s", qPrintable(message));
                // Queued before loadProfile, which starts the preview. The replies are for Garden
                // alone: Cabin with its port 0 cannot be asked.
                s.test.http->answers << FakeHttpFetch::body(s.configReplyText()) << FakeHttpFetch::body(QString());
                auto w = std::make_unique<frmApplyProfile>(
                    QList<InventoryStore::Controller> { garden, cabin }, nullptr, s.test.platform, s.link);
                w->loadProfile(path);
                // The preview needs the event loop to get its replies, so the function waits here,
                // for at most five seconds; otherwise the window would be handed out half filled.
                if (!QTest::qWaitFor([&w] { return !w->busy(); }, 5000))
                    qWarning("The preview did not end");
                return shown(std::move(w));
            } },
        { QStringLiteral("rotatepassword"),
            [](WindowSet &s) {
                // Garden and Orchard, before the password is typed.
                InventoryStore::Controller garden;
                garden.site = QStringLiteral("Greenfield Farm");
                garden.name = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                garden.type = QStringLiteral("VD8");
                garden.address = QStringLiteral("198.18.0.11");
                garden.port = 80;
                // Copied to share Garden's site and type; name, address and port are then
                // replaced. No reply is queued, as nothing is sent before a password is typed.
                InventoryStore::Controller orchard = garden;
                orchard.name = QStringLiteral("Orchard");
                orchard.address = QStringLiteral("198.18.0.12");
                orchard.port = 8080;
                return shown(std::make_unique<frmRotatePassword>(
                    QList<InventoryStore::Controller> { garden, orchard }, nullptr, s.test.platform, s.link));
            } },
        { QStringLiteral("makeprofile"),
            [](WindowSet &s) {
                // Garden read live, nothing ticked yet.
                InventoryStore::Controller garden;
                garden.site = QStringLiteral("Greenfield Farm");
                garden.name = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                garden.type = QStringLiteral("VD8");
                garden.address = QStringLiteral("198.18.0.11");
                garden.port = 80;
                // Queued before the window is made, because the window starts its read without a
                // further call: the wait comes right after the constructor.
                s.test.http->answers << FakeHttpFetch::body(s.configReplyText()) << FakeHttpFetch::body(QString());
                auto w = std::make_unique<frmMakeProfile>(garden, QByteArray(), s.test.platform, s.link);
                if (!QTest::qWaitFor([&w] { return !w->busy(); }, 5000))
                    qWarning("The read did not end");
                return shown(std::move(w));
            } },
        { QStringLiteral("restore"),
            [](WindowSet &s) {
                // A backup of Garden at another static address, with the
                // controller read: the preview and the address choice show.
                const QString name = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                ConfigurationFile file;
                file.controller = { name, QStringLiteral("VD8"), QStringLiteral("198.18.0.20"), 80,
                    QStringLiteral("00:04:A3:01:02:09") };
                file.saved = s.test.clock.time;
                // The whole configuration is copied first and single fields are set afterwards;
                // the other way round the copy would undo them.
                file.configuration = s.config;
                file.configuration.port = QStringLiteral("80");
                file.configuration.ip = { 198, 18, 0, 20 };
                file.configuration.mask = { 255, 255, 255, 0 };
                // Taken from the file's controller part, so the two places that hold the MAC
                // address agree.
                file.configuration.macText = file.controller.mac;
                file.configuration.stackVersion = s.m_outside.isEmpty() ? QStringLiteral("5.10") : s.m_outside;
                file.configuration.applicationVersion = s.m_outside.isEmpty() ? QStringLiteral("2.7") : s.m_outside;
                s.test.http->answers << FakeHttpFetch::body(s.configReplyText());
                auto w = std::make_unique<frmRestore>(s.test.platform, s.link, nullptr);
                w->setBackup(file.toJson());
                w->setTarget(QStringLiteral("198.18.0.11"), 80);
                // Shown before the click, so the window is visible while it reads; shown() at the
                // end then leaves it as it is.
                w->show();
                w->findChild<QAbstractButton *>(QStringLiteral("cmdRead"))->click();
                // Waits for the Previewed stage, since the click only starts the read. After ten
                // seconds without it, a warning is given and the window is returned in the stage
                // it has reached.
                if (!QTest::qWaitFor([&w] { return w->stage() == frmRestore::Stage::Previewed; }, 10000))
                    qWarning("the restore window did not read the controller");
                return shown(std::move(w));
            } },
        { QStringLiteral("site"),
            [](WindowSet &s) {
                // Greenfield Farm edited: its probe ranges and notes filled in.
                InventoryStore::Site farm;
                farm.id = 1;
                farm.name = s.m_outside.isEmpty() ? QStringLiteral("Greenfield Farm") : s.m_outside;
                farm.probeRanges = QStringLiteral("198.18.2.0/24, 198.18.3.10-20");
                farm.notes = s.m_outside.isEmpty() ? QStringLiteral("Gate code 4711") : s.m_outside;
                // The farm is passed twice, in the list of sites and as the one to edit, just as
                // an existing site is part of the list when it is edited.
                return shown(std::make_unique<frmSite>(
                    QList<InventoryStore::Site> { farm }, farm, *s.test.platform.prompt));
            } },
        { QStringLiteral("teaminventory"),
            [](WindowSet &s) {
                // A team server chosen before.
                saveTeamInventory(s.test.paths.dataDir(), QStringLiteral("postgresql://pat@db.example.test/inventory"));
                // Gets the same data folder that was just written to, so the saved choice is there
                // when the window is made.
                return shown(std::make_unique<frmTeamInventory>(s.test.paths.dataDir(), s.test.prompt));
            } },
        { QStringLiteral("quitwait"),
            [](WindowSet &s) {
                // Quit waits for two controllers' last requests.
                const QString garden = s.m_outside.isEmpty() ? QStringLiteral("Garden") : s.m_outside;
                auto w = std::make_unique<QuitWaitNote>();
                // The note gets finished texts, name and address together, so the outside text
                // changes the name but keeps the address behind it.
                w->setControllers({ garden + QStringLiteral(" (198.18.0.11)"), QStringLiteral("Orchard (198.18.0.12)") });
                return shown(std::move(w));
            } },
    };
    return list;
}

// Gives the names open() accepts, in the order of the list, so a test that loops over them takes
// in a new entry without being changed.
QStringList WindowSet::names()
{
    QStringList out;
    for (const Entry &e : entries())
        out << e.name;
    return out;
}

// The set keeps the window: the pointer is good until the next open() or close(), or until the set
// is destroyed, and the caller must not delete it. An unknown name gives nullptr, and the window
// that was open before is gone then too.
QWidget *WindowSet::open(const QString &name)
{
    // Has to come before make: an entry may replace m_discovery or m_inventory, and the old window
    // still works on the old object.
    close();
    for (const Entry &e : entries()) {
        if (e.name == name) {
            m_window = e.make(*this);
            return m_window.get();
        }
    }
    return nullptr;
}

// Does nothing when no window is open, so it can be called repeatedly, as open() and the
// destructor do. The discovery and inventory objects stay until they are replaced or the set ends.
void WindowSet::close()
{
    if (!m_window)
        return;
    // Hidden while it is still a whole object, so the window handles its hide event before its
    // destruction begins.
    m_window->hide();
    m_window.reset();
}
