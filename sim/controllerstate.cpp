/*
 * Works out every reply of a simulated controller from its configuration, the request and the time
 * gone by. handle() brings the cycle up to date and then passes the parsed query to the
 * configuration, result or direct handler. The configuration side keeps a login in m_loggedIn and
 * collects most changes in m_pending, which applyPending() moves into the live values at the end
 * of a restart. The other two check the password on every request and share the cycle fields,
 * which are only current once updateCycle() has run.
 */
#include "controllerstate.h"

#include <QRegularExpression>

namespace {

const QByteArray refusedLogin = "cs: PW<br>er: log in first<br>";

HttpReply records(const QByteArray &body)
{
    HttpReply r;
    r.body = body;
    return r;
}

// A refusal still has HTTP status 200; the caller learns of it from the body. For example, code ER
// with the reason "no command" gives "cs: ER<br>er: no command<br>".
HttpReply refused(const QByteArray &code, const QString &reason)
{
    return records("cs: " + code + "<br>er: " + reason.toLatin1() + "<br>");
}

// Leading zeros count towards maxDigits: with a limit of 3, "007" passes and "0007" does not. An
// empty value is refused.
bool allDigits(const QByteArray &v, int maxDigits)
{
    if (v.isEmpty() || v.size() > maxDigits)
        return false;
    for (char c : v) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The digit limit is checked first, so toInt() cannot overflow with the limits of 3 and 5 used
// here. "65536" has five digits but fails a high of 65535.
bool inRange(const QByteArray &v, int maxDigits, int low, int high)
{
    if (!allDigits(v, maxDigits))
        return false;
    const int n = v.toInt();
    return n >= low && n <= high;
}

// Keys of the address octets, in the order of the four groups.
const QList<QByteArray> &octetKeys()
{
    // The order matters: applyPending() takes the group from index / 4 and the octet from index %
    // 4, so moving a key would write its value into another address.
    static const QList<QByteArray> keys = {"k00", "k01", "k02", "k03", "k0A", "k0B", "k0C", "k0D",
                                           "k0E", "k0F", "k10", "k11", "k57", "k58", "k59", "k5A"};
    return keys;
}

// A key added here needs its own branch in validChange() and applyPending(), because the last
// branch of both takes whatever is left for an address octet.
bool isChangeKey(const QByteArray &key)
{
    static const QList<QByteArray> keys = {"ld", "ls", "li", "k8F", "lh", "k16"};
    return keys.contains(key) || octetKeys().contains(key);
}

bool isDottedQuad(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return re.match(text).hasMatch();
}

} // namespace

// Name, port, password and values are working copies that requests and restarts change. m_config
// keeps what the simulator was started with, and config() goes back to it for the host address.
ControllerState::ControllerState(const ControllerConfig &config, double timeScale)
    : m_config(config)
    , m_timeScale(timeScale)
    , m_name(config.name)
    , m_httpPort(config.httpPort)
    , m_password(config.password)
    , m_values(config.values)
{
    m_clock.start();
}

HttpReply ControllerState::handle(const QByteArray &resource, const QByteArray &rawQuery)
{
    // The handlers read the cycle fields without refreshing them, so this has to come before the
    // dispatch.
    updateCycle();
    const SimQuery q = SimQuery::parse(rawQuery);
    if (resource == "ergetcfg.cgi")
        return config(q);
    if (resource == "result.cgi")
        return result(q);
    // With old firmware this resource falls through to the 404 below, as an unknown one does.
    if (resource == "direct.cgi" && !m_config.oldFirmware)
        return direct(q);
    HttpReply notFound;
    notFound.status = 404;
    notFound.body = "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1>"
                    "The requested URL was not found on this server.</body></html>";
    return notFound;
}

// The key lp must be present even when the password is empty. The refusing fault comes first, so
// it turns down the right password as well.
bool ControllerState::passwordAccepted(const SimQuery &q) const
{
    if (m_config.fault == Fault::RefusePassword)
        return false;
    if (q.value("lu") != "admin" || !q.has("lp"))
        return false;
    // The tool sends an empty password as one blank on the login.
    return QString::fromLatin1(q.value("lp")).trimmed() == m_password;
}

// A refused login gets just "ur: none<br>". Otherwise the values follow in the order of
// valueKeys(), and a key without a value still gets its record, left empty.
QByteArray ControllerState::configRecords(bool accepted) const
{
    QByteArray out = "ur: " + QByteArray(accepted ? "admin" : "none") + "<br>";
    if (!accepted)
        return out;
    out += "un: " + m_name.toLatin1() + "<br>";
    out += "hp: " + QByteArray::number(m_httpPort) + "<br>";
    for (const QString &key : SimConfigReader::valueKeys())
        out += key.toLatin1() + ": " + m_values.value(key).toLatin1() + "<br>";
    return out;
}

// The kinds of request are told apart in a fixed order: an empty query gets the page, then come
// login (lu), session commands (m), and whatever remains is taken as changes.
HttpReply ControllerState::config(const SimQuery &q)
{
    if (q.isEmpty()) {
        return records("<html><head><title>Verdaline " + m_config.type.toLatin1() + "</title></head><body>" +
                       m_config.type.toLatin1() + " " + m_name.toLatin1() + " configuration page.<br>" +
                       "</body></html>");
    }
    if (!q.problem().isEmpty())
        return refused("ER", q.problem());

    if (q.has("lu")) {
        for (const SimQuery::Item &i : q.items()) {
            if (i.key != "lu" && i.key != "lp" && i.key != "lb")
                return refused("ER", QStringLiteral("unexpected key ") + QString::fromLatin1(i.key));
        }
        // A failed login also ends a session that was already open.
        if (!passwordAccepted(q)) {
            m_loggedIn = false;
            return records(configRecords(false));
        }
        QByteArray extra;
        // The password changes only after the current one was accepted. A new one that breaks the
        // rule leaves the old in force, and the login still succeeds; only the pw record tells the
        // difference.
        if (q.has("lb")) {
            static const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
            const QString newPassword = QString::fromLatin1(q.value("lb"));
            if (rule.match(newPassword).hasMatch()) {
                m_password = newPassword;
                extra = "pw: changed<br>";
            } else {
                extra = "pw: refused<br>";
            }
        }
        m_loggedIn = true;
        return records(configRecords(true) + extra);
    }

    if (q.has("m")) {
        if (q.items().size() != 1)
            return refused("ER", QStringLiteral("m stands alone"));
        const QByteArray m = q.value("m");
        if (m == "o") {
            // Logging out discards the changes still waiting for a restart.
            m_pending.clear();
            m_loggedIn = false;
            return records("cs: OK<br>");
        }
        if (m == "r") {
            if (!m_loggedIn)
                return records(refusedLogin);
            // This only notes the request; the restart itself is up to the caller of
            // takeRestartRequest(). m_pending is kept, as applyPending() needs it afterwards.
            m_restartRequested = true;
            m_loggedIn = false;
            return records("cs: OK<br>");
        }
        return refused("ER", QStringLiteral("m is r or o"));
    }

    // Change requests: check everything first, then take all of them.
    for (const SimQuery::Item &i : q.items()) {
        if (!isChangeKey(i.key))
            return refused("ER", QStringLiteral("unknown key ") + QString::fromLatin1(i.key));
        if (!i.hasValue)
            return refused("ER", QStringLiteral("no value for ") + QString::fromLatin1(i.key));
    }
    // Checked after the keys but before the values: an unknown key is answered with ER even
    // without a login, a bad value only within a session.
    if (!m_loggedIn)
        return records(refusedLogin);
    for (const SimQuery::Item &i : q.items()) {
        if (!validChange(i.key, i.value))
            return refused("ER", QStringLiteral("bad value for ") + QString::fromLatin1(i.key));
    }
    // The request has passed every check by now, so bad changes are still refused in this mode.
    // Good ones are acknowledged and dropped, host and account included.
    if (m_config.ignoreChanges)
        return records("cs: OK<br>");
    for (const SimQuery::Item &i : q.items()) {
        // Host and account need no restart: they take effect at once.
        if (i.key == "ls") {
            const QString host = QString::fromLatin1(i.value);
            m_values[QStringLiteral("sh")] = host;
            if (isDottedQuad(host))
                m_values[QStringLiteral("si")] = host;
            else if (host != m_config.values.value(QStringLiteral("sh")))
                m_values[QStringLiteral("si")] = QString(); // no name service here
            else
                m_values[QStringLiteral("si")] = m_config.values.value(QStringLiteral("si"));
        } else if (i.key == "li") {
            m_values[QStringLiteral("ac")] = QString::fromLatin1(i.value);
        } else {
            // A key sent again replaces its earlier waiting value, so the last one accepted counts
            // at the restart.
            m_pending.insert(i.key, i.value);
        }
    }
    return records("cs: OK<br>");
}

// Expects a key that passed isChangeKey(), since the final line judges every remaining key as an
// octet. The ranges accepted here are what applyPending() relies on when it converts without
// checking.
bool ControllerState::validChange(const QByteArray &key, const QByteArray &value) const
{
    if (key == "ld") {
        static const QRegularExpression rule(QStringLiteral("^[-._A-Za-z0-9]{0,14}$"));
        return rule.match(QString::fromLatin1(value)).hasMatch();
    }
    if (key == "ls")
        return !value.isEmpty() && value.size() <= 40 && !value.contains(' ');
    if (key == "li")
        return value.size() <= 10;
    if (key == "k8F")
        return value == "76" || value == "80" || value == "83";
    if (key == "lh")
        return inRange(value, 5, 1, 65535);
    if (key == "k16")
        return inRange(value, 5, 0, 65535);
    return inRange(value, 3, 0, 255); // octets
}

bool ControllerState::takeRestartRequest()
{
    const bool r = m_restartRequested;
    m_restartRequested = false;
    return r;
}

void ControllerState::applyPending()
{
    updateCycle(); // a cycle that ended before the restart keeps its result
    static const char *groups[4] = {"ip", "nm", "gw", "dn"};
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        const QByteArray &key = it.key();
        const QString value = QString::fromLatin1(it.value());
        if (key == "ld") {
            m_name = value;
        } else if (key == "k8F") {
            m_values[QStringLiteral("om")] = value;
        } else if (key == "lh") {
            // validChange() let through 1 to 65535 only, so the cast loses nothing.
            m_httpPort = quint16(value.toInt());
        } else if (key == "k16") {
            m_values[QStringLiteral("dh")] = value;
        } else {
            // For example, k0C is at index 6: 6 / 4 = 1 picks "nm" and 6 % 4 = 2 picks its third
            // octet.
            const int index = int(octetKeys().indexOf(key));
            const QString group = QString::fromLatin1(groups[index / 4]);
            QStringList octets = m_values.value(group).split(QLatin1Char('.'));
            // Padding to four parts keeps the write at index % 4 within the list when the stored
            // value is shorter.
            while (octets.size() < 4)
                octets << QStringLiteral("0");
            // Going through a number drops leading zeros, so "007" is stored as "7".
            octets[index % 4] = QString::number(value.toInt());
            m_values[group] = octets.mid(0, 4).join(QLatin1Char('.'));
        }
    }
    m_pending.clear();
    m_loggedIn = false;
    m_restartRequested = false;
    if (m_running) {
        // Power went away mid-cycle: the controller never finished it.
        m_running = false;
        m_lastResult = "NC";
    }
    m_relays.fill('0');
}

QByteArray ControllerState::discoveryPayload() const
{
    // The stored form is decimal parts joined by dots, the sent form two-digit upper-case hex
    // joined by colons: 0.12.255 becomes 00:0C:FF.
    QStringList mac;
    for (const QString &part : m_values.value(QStringLiteral("ma")).split(QLatin1Char('.')))
        mac << QStringLiteral("%1").arg(part.toInt(), 2, 16, QLatin1Char('0')).toUpper();
    return "obrin t=" + m_config.type.toLatin1() + " n=" + m_name.toLatin1() + " p=" +
           QByteArray::number(m_httpPort) + " a=" + mac.join(QLatin1Char(':')).toLatin1();
}

// ---------------------------------------------------------------- cycle

qint64 ControllerState::cycleMs(qint64 cycleSeconds) const
{
    // Turns cycle seconds into real milliseconds: at a time scale of 60, 60 cycle seconds take
    // 1000 ms. Fractions of a millisecond are cut off.
    return qint64(double(cycleSeconds) * 1000.0 / m_timeScale);
}

// Walks the whole cycle from its start at each call, so it does not matter how often requests
// come. With time scale 1 and on-times 0, 5 and 3, 7000 ms after the start the wait takes 1000 and
// the second relay 5000; the 1000 left fall within the third relay, giving index 2.
void ControllerState::updateCycle()
{
    if (!m_running)
        return;
    qint64 elapsed = m_clock.elapsed() - m_cycleStart;
    const qint64 wait = cycleMs(1);
    if (elapsed < wait) {
        m_waiting = true;
        return;
    }
    m_waiting = false;
    elapsed -= wait;
    for (int i = 0; i < m_onTimes.size(); ++i) {
        const qint64 length = cycleMs(m_onTimes.at(i));
        if (m_onTimes.at(i) == 0)
            continue;
        if (elapsed < length) {
            m_relayIndex = i;
            return;
        }
        elapsed -= length;
    }
    m_running = false;
    m_relayIndex = 8; // past the last relay
    m_lastResult = m_config.resultCode.toLatin1();
}

// The busy fault wins over the real state, so BZ is reported even with no cycle running.
QByteArray ControllerState::operatingStatus()
{
    if (m_config.fault == Fault::Busy)
        return "BZ";
    if (!m_running)
        return "RD";
    return m_waiting ? "WT" : "BZ";
}

// cs is the outcome of the command and os the state after it: an accepted start answers cs OK with
// os WT, unless the busy fault is set.
QByteArray ControllerState::statusRecords(const QByteArray &cs)
{
    return "cs: " + cs + "<br>os: " + operatingStatus() + "<br>rz: " + m_lastResult + "<br>ri: " +
           QByteArray::number(m_relayIndex) + "<br>";
}

HttpReply ControllerState::result(const SimQuery &q)
{
    if (!q.problem().isEmpty())
        return refused("ER", q.problem());
    if (!passwordAccepted(q))
        return records("cs: PW<br>");
    QByteArray command;
    for (const SimQuery::Item &i : q.items()) {
        if (i.key == "lu" || i.key == "lp")
            continue;
        if (i.key != "xs" && i.key != "xr" && i.key != "xi")
            return refused("ER", QStringLiteral("unknown key ") + QString::fromLatin1(i.key));
        // A second command key is refused even if it repeats the first.
        if (!command.isEmpty())
            return refused("ER", QStringLiteral("one command at a time"));
        command = i.key;
    }
    if (command.isEmpty())
        return refused("ER", QStringLiteral("no command"));

    if (command == "xs")
        return records(statusRecords("OK"));

    if (command == "xr") {
        if (m_config.fault == Fault::Busy)
            return records(statusRecords("BZ"));
        // Stopping is accepted with no cycle running too. The relay index and last result are left
        // alone, so the reply repeats their latest values.
        m_running = false;
        m_waiting = false;
        return records(statusRecords("OK"));
    }

    // xi=UNIT:T1:...:T8
    const QList<QByteArray> fields = q.value("xi").split(':');
    if (fields.size() != 9 || (fields.at(0) != "0" && fields.at(0) != "255"))
        return refused("ER", QStringLiteral("xi is UNIT:T1:...:T8, unit 0 or 255"));
    // Unit 0 gives on-times in minutes, 255 in seconds: a field of 5 becomes 300 or 5 cycle
    // seconds. At three digits the longest is 999 * 60 = 59940, far from overflowing.
    const qint64 unit = fields.at(0) == "0" ? 60 : 1;
    QList<qint64> onTimes;
    qint64 total = 0;
    for (int i = 1; i < 9; ++i) {
        if (!allDigits(fields.at(i), 3))
            return refused("ER", QStringLiteral("on-time %1 is not a number").arg(i));
        onTimes << fields.at(i).toLongLong() * unit;
        total += onTimes.last();
    }
    if (total == 0)
        return refused("ER", QStringLiteral("every on-time is 0"));
    // Tested after the fields, so a malformed command gets ER even while busy. A running cycle is
    // never replaced by a new one.
    if (m_running || m_config.fault == Fault::Busy)
        return records(statusRecords("BZ"));

    m_onTimes = onTimes;
    m_running = true;
    m_waiting = true;
    m_cycleStart = m_clock.elapsed();
    m_relayIndex = 0;
    // Reports the first relay that will run already during the start wait: on-times 0, 0, 5 give
    // index 2. The total above 0 guarantees that there is one.
    while (m_relayIndex < 7 && m_onTimes.at(m_relayIndex) == 0)
        ++m_relayIndex;
    return records(statusRecords("OK"));
}

HttpReply ControllerState::direct(const SimQuery &q)
{
    if (!q.problem().isEmpty())
        return refused("ER", q.problem());
    if (!passwordAccepted(q))
        return records("cs: PW<br>");
    for (const SimQuery::Item &i : q.items()) {
        if (i.key != "lu" && i.key != "lp" && i.key != "xd")
            return refused("ER", QStringLiteral("unknown key ") + QString::fromLatin1(i.key));
    }
    const QList<QByteArray> fields = q.value("xd").split(':');
    bool valid = fields.size() == 8;
    for (const QByteArray &f : fields)
        valid = valid && (f == "1" || f == "0" || f == "-");
    if (!valid)
        return refused("ER", QStringLiteral("xd is eight fields of 1, 0 or - joined by :"));

    // Taken once, so the busy decision and the os record in the reply agree.
    const QByteArray os = operatingStatus();
    const bool busy = os == "WT" || os == "BZ";
    QByteArray cs = "OK";
    if (busy) {
        cs = "BZ"; // relays belong to the cycle now
    } else {
        for (int i = 0; i < 8; ++i) {
            // A "-" leaves that relay as it is.
            if (fields.at(i) != "-")
                m_relays[i] = fields.at(i).at(0);
        }
    }
    QByteArray states = m_relays;
    // While a relay runs, the reply shows that one alone, so index 2 gives 00100000. m_relays
    // itself is untouched and shows again after the cycle. The index is within 0 to 7 here, as
    // updateCycle() moves it to 8 only when it clears m_running.
    if (m_running && !m_waiting) {
        states.fill('0');
        states[m_relayIndex] = '1';
    }
    return records("cs: " + cs + "<br>os: " + os + "<br>rn: " + QByteArray(m_config.rain ? "1" : "0") +
                   "<br>rs: " + states + "<br>");
}
