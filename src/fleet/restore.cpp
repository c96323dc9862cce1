#include "fleet/restore.h"

#include "common/textrules.h"
#include "device/controllerclient.h"
#include "fleet/profile.h"
#include "platform/httpfetch.h"
#include "state/devicesession.h"

#include <QCoro/QCoroTimer>

#include <chrono>

namespace {

QString lowerTrimmed(const QString &text)
{
    return TextRules::trimBlanks(text).toLower();
}

QString dotted(const ConfigSnapshot::Octets &octets)
{
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

QList<int> versionNumbers(const QString &version)
{
    // Parts become numbers so that 1.10 ranks above 1.9, which a comparison of the text would
    // reverse.
    QList<int> numbers;
    for (const QString &part : version.split(QLatin1Char('.')))
        numbers << int(TextRules::leadingNumber(part.trimmed()));
    return numbers;
}

} // namespace

QStringList Restore::writtenKeys()
{
    return { QStringLiteral("deviceName"), QStringLiteral("schedulingHost"), QStringLiteral("account"),
        QStringLiteral("operatingMode"), QStringLiteral("staticAddress"), QStringLiteral("netmask"),
        QStringLiteral("gateway"), QStringLiteral("dns"), QStringLiteral("httpPort"), QStringLiteral("dhcp") };
}

bool Restore::sameController(const QString &liveMac, const QString &backupMac)
{
    // Only spaces and letter case are ignored: "00 1a 2b" equals "001A2B", but any other separator
    // still counts as a difference.
    const auto plain = [](QString mac) { return mac.remove(QLatin1Char(' ')).toUpper(); };
    return plain(liveMac) == plain(backupMac);
}

bool Restore::addressesDiffer(const ConfigSnapshot &live, const ConfigSnapshot &backup)
{
    return live.ip != backup.ip;
}

int Restore::compareVersions(const QString &a, const QString &b)
{
    const QList<int> x = versionNumbers(a);
    const QList<int> y = versionNumbers(b);
    // value(i) gives 0 past the end of the shorter list, so 2.1 equals 2.1.0 and is older than
    // 2.1.1.
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const int left = x.value(i);
        const int right = y.value(i);
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

bool Restore::newerFirmware(const ConfigSnapshot &live, const ConfigSnapshot &backup)
{
    // Either part is enough: a backup with an older stack but a newer application version still
    // gives true.
    return compareVersions(backup.stackVersion, live.stackVersion) > 0
        || compareVersions(backup.applicationVersion, live.applicationVersion) > 0;
}

ConfigSnapshot Restore::target(const ConfigSnapshot &live, const ConfigSnapshot &backup, Address address)
{
    // Starts from the whole backup, then takes back what is not to be restored. With Keep only the
    // address stays; netmask, gateway and dns still come from the backup.
    ConfigSnapshot t = backup;
    if (address == Address::Keep) {
        // The octets and their text change together, so the two forms of the address never
        // disagree.
        t.ip = live.ip;
        t.ipText = live.ipText;
    }
    // The update does not write these, so they must be the live values.
    t.macText = live.macText;
    t.stackVersion = live.stackVersion;
    t.applicationVersion = live.applicationVersion;
    t.resolvedHost = live.resolvedHost;
    return t;
}

QString Restore::valueText(const QString &key, const ConfigSnapshot &c)
{
    if (key == QLatin1String("deviceName"))
        return c.name;
    // Host, account and mode take the text a profile would hold, so a restore and a profile show
    // the same value alike.
    if (key == QLatin1String("schedulingHost"))
        return Profile::valueText(Profile::SchedulingHost, c);
    if (key == QLatin1String("account"))
        return Profile::valueText(Profile::Account, c);
    if (key == QLatin1String("operatingMode"))
        return Profile::valueText(Profile::Mode, c);
    if (key == QLatin1String("staticAddress"))
        return dotted(c.ip);
    if (key == QLatin1String("netmask"))
        return dotted(c.mask);
    if (key == QLatin1String("gateway"))
        return dotted(c.gateway);
    if (key == QLatin1String("dns"))
        return dotted(c.dns);
    if (key == QLatin1String("httpPort"))
        return TextRules::trimBlanks(c.port);
    if (key == QLatin1String("dhcp"))
        return ConfigRules::dhcpActive(c.dhcpFlags) ? QStringLiteral("true") : QStringLiteral("false");
    if (key == QLatin1String("mac"))
        return c.macText;
    if (key == QLatin1String("stackVersion"))
        return c.stackVersion;
    if (key == QLatin1String("applicationVersion"))
        return c.applicationVersion;
    // An unknown key gives an empty text, so a key added to writtenKeys() needs its own branch
    // here, or it would compare as equal on both sides.
    return QString();
}

QStringList Restore::mismatches(const ConfigSnapshot &readBack, const ConfigSnapshot &target)
{
    QStringList differ;
    for (const QString &key : writtenKeys()) {
        QString got = valueText(key, readBack);
        QString wanted = valueText(key, target);
        // The update sends the name and the host without surrounding blanks,
        // the host in lower case, and compares them so.
        if (key == QLatin1String("deviceName") || key == QLatin1String("schedulingHost")) {
            got = lowerTrimmed(got);
            wanted = lowerTrimmed(wanted);
        } else if (key == QLatin1String("account")) {
            wanted = TextRules::trimBlanks(wanted);
        } else if (key == QLatin1String("operatingMode") && wanted.isEmpty()) {
            // No mode to send: the controller keeps its own.
            continue;
        }
        if (got != wanted)
            differ << key;
    }
    return differ;
}

QList<Restore::Field> Restore::preview(const ConfigSnapshot &live, const ConfigSnapshot &backup, Address address)
{
    const ConfigSnapshot t = target(live, backup, address);
    const QStringList differ = mismatches(live, t);
    QList<Field> fields;
    for (const QString &key : writtenKeys()) {
        Field f { key, valueText(key, live), valueText(key, t), differ.contains(key) };
        if (key == QLatin1String("staticAddress") && address == Address::Keep && live.ip != backup.ip) {
            f.backup = valueText(key, backup);
            f.kept = true;
        }
        fields << f;
    }
    // Shown, never written: the controller keeps its MAC and firmware.
    for (const QString &key :
        { QStringLiteral("mac"), QStringLiteral("stackVersion"), QStringLiteral("applicationVersion") })
        fields << Field { key, valueText(key, live), valueText(key, backup),
            valueText(key, live) != valueText(key, backup) };
    return fields;
}

QList<ConfigRules::UpdateStep> Restore::plan(const ConfigSnapshot &live, const ConfigSnapshot &target)
{
    // The whole value goes: a backup is never cut to the window's boxes.
    ConfigRules::BoxLengths whole;
    // About a million characters for each box, far beyond any real value, so shownForm() cuts
    // nothing.
    whole.name = whole.port = whole.host = whole.account = whole.octet = 1 << 20;
    const ConfigRules::ConfigForm form = ConfigRules::shownForm(target, whole);
    return ConfigRules::planUpdate(form, live, live.name);
}

QString Restore::outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Verified:
        return tr("restored and verified");
    case Outcome::Failed:
        return tr("failed");
    case Outcome::NotReachable:
        break;
    }
    return tr("not reachable");
}

QCoro::Task<Restore::Result> Restore::run(
    HttpFetch &fetch, DeviceSession &session, ConfigSnapshot live, ConfigSnapshot target)
{
    Result result;
    result.address = session.deviceIp;
    result.port = session.devicePort;
    const QList<ConfigRules::UpdateStep> steps = plan(live, target);
    bool portChanged = false;
    for (const ConfigRules::UpdateStep &step : steps)
        portChanged = portChanged || step.kind == ConfigRules::UpdateStep::Port;

    ControllerClient client(fetch, session);
    if (!steps.isEmpty()) {
        ControllerClient::UpdateHooks hooks;
        hooks.stepSent = [&result](const ConfigRules::UpdateStep &step) { result.sent << step.query; };
        hooks.restarting = [&result] { result.sent << QStringLiteral("?m=r"); };
        const ControllerClient::UpdateResult update = co_await client.applyUpdate(steps, hooks);
        if (update.outcome != ControllerClient::UpdateResult::Done) {
            // A login with no answer (a time-out, a failure in transport)
            // changed nothing; a refused password or a request that failed
            // after the login is a failure, with what went out before it.
            result.outcome = update.answered ? Outcome::Failed : Outcome::NotReachable;
            if (update.outcome == ControllerClient::UpdateResult::Failed && update.loggedIn && !update.restarting
                && result.sent.size() < steps.size())
                result.unanswered = steps.at(result.sent.size()).query;
            co_return result;
        }
        if (update.restarted) {
            if (live.ip != target.ip && !ConfigRules::dhcpActive(target.dhcpFlags))
                session.deviceIp = dotted(target.ip);
            if (portChanged)
                session.devicePort = qint32(ConfigRules::integerValue(target.port));
        }
    }

    // The read-back, where the controller now is.
    result.address = session.deviceIp;
    result.port = session.devicePort;
    fetch.setTimeout(ControllerClient::restartTimeout);
    ControllerClient::ConfigurationRead read;
    for (int attempt = 0; attempt < readBackTries; ++attempt) {
        if (attempt > 0)
            co_await QCoro::sleepFor(std::chrono::seconds(1));
        read = co_await client.readConfiguration();
        if (read.login.answered())
            break;
    }
    fetch.setTimeout(ControllerClient::idleTimeout);
    if (!read.login.answered()) {
        result.outcome = steps.isEmpty() ? Outcome::NotReachable : Outcome::Failed;
        co_return result;
    }
    co_await client.logOut();
    if (!read.login.accepted()) {
        result.outcome = Outcome::Failed;
        co_return result;
    }
    result.readBack = read.configuration;
    result.mismatched = mismatches(read.configuration, target);
    result.outcome = result.mismatched.isEmpty() ? Outcome::Verified : Outcome::Failed;
    co_return result;
}

bool Restore::record(InventoryStore &store, const ConfigSnapshot &backup, const ConfigSnapshot &live,
    const QString &address, int port, const QList<Field> &fields, const Result &result, const QDateTime &when,
    QString *error)
{
    const QList<InventoryStore::Controller> known = store.controllers();
    QString site;
    bool backupKnown = false;
    for (const InventoryStore::Controller &c : known) {
        if (sameController(c.mac, live.macText) || sameController(c.mac, backup.macText))
            site = c.site;
        backupKnown = backupKnown || c.mac == backup.macText;
    }
    QList<InventoryStore::AuditEntry> entries;
    for (const Field &f : fields) {
        if (!writtenKeys().contains(f.key))
            continue;
        InventoryStore::AuditEntry e;
        e.time = when;
        e.user = InventoryStore::localUser();
        e.workstation = InventoryStore::localWorkstation();
        e.site = site;
        e.name = live.name;
        e.mac = live.macText;
        e.address = address;
        e.port = port;
        e.action = InventoryStore::actionRestore();
        e.field = f.key;
        e.oldValue = f.live;
        e.newValue = f.wanted();
        e.result = outcomeText(result.mismatched.contains(f.key) ? Outcome::Failed : result.outcome);
        entries << e;
    }
    bool ok = true;
    if (!store.addAuditEntries(entries)) {
        ok = false;
        if (error)
            *error = store.errorText();
    }
    // A replacement that took the configuration continues the old unit's
    // record in the inventory, when the inventory knows the old unit.
    if (result.outcome != Outcome::NotReachable && backupKnown && !sameController(live.macText, backup.macText)
        && store.recordReplacement(backup.macText, live.macText, when) == 0) {
        if (ok && error)
            *error = store.errorText();
        ok = false;
    }
    return ok;
}
