/*
 * Turns the JSON description of a simulation into a SimConfig and checks its values on the way.
 * SimConfigReader::read takes the scheduling host first and the controllers after it, because a
 * controller's defaults depend on that host. An entry of the list goes through expandCount, which
 * may make many of it, and each result through addController, which has readController fill it and
 * then refuses an address and port in use. Reading stops at the first bad value with the reason in
 * error, while unknown keys only add warnings. controllerFromArgument builds an object with the
 * same keys from a command-line text.
 */
#include "simconfig.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>

namespace {

// Limits the name and the configuration values other than "sv" and "av". The number that "count"
// adds to a name is included: a name of 62 characters with a count of 254 grows to 65 and is
// refused.
const int maxValueLength = 64;
// The versions are only ever read: a test may give one far longer than a
// controller would, to see it printed whole.
const int maxVersionLength = 16384;
// Controllers one "count" entry may stand for.
const int maxCount = 1024;

// One table serves both directions: readController looks up the value for a text, faultName the
// text for a value. A Fault without a row here cannot be chosen in a configuration, and faultName
// reports it as "none".
const QList<QPair<QString, Fault>> &faultNames()
{
    static const QList<QPair<QString, Fault>> names = {
        {QStringLiteral("none"), Fault::None},
        {QStringLiteral("late"), Fault::Late},
        {QStringLiteral("silent"), Fault::Silent},
        {QStringLiteral("closeMidReply"), Fault::CloseMidReply},
        {QStringLiteral("garbage"), Fault::Garbage},
        {QStringLiteral("hugeBody"), Fault::HugeBody},
        {QStringLiteral("refusePassword"), Fault::RefusePassword},
        {QStringLiteral("busy"), Fault::Busy},
    };
    return names;
}

// A JSON value as text: strings as they are, numbers without a fraction when
// they have none, booleans as 1/0.
bool valueText(const QJsonValue &v, QString *out)
{
    if (v.isString()) {
        *out = v.toString();
        return true;
    }
    if (v.isDouble()) {
        // Whole numbers go through qint64 to keep all their digits: 1234567890 stays "1234567890",
        // while QString::number on the double keeps six significant digits and would give
        // "1.23457e+09". A fraction such as 2.31 takes the second way.
        const double d = v.toDouble();
        *out = (d == qint64(d)) ? QString::number(qint64(d)) : QString::number(d);
        return true;
    }
    if (v.isBool()) {
        *out = v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return true;
    }
    // Null, a list, an object and the undefined value of an absent key end here, with *out left as
    // it was.
    return false;
}

// An absent key arrives as an undefined value and fails like any other value that is not text.
// IPv6 is refused because the default gateway and the "count" addresses are worked out on the
// 32-bit IPv4 number. On failure *out keeps its value.
bool readAddress(const QJsonValue &v, QHostAddress *out)
{
    if (!v.isString())
        return false;
    QHostAddress a;
    if (!a.setAddress(v.toString()) || a.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    *out = a;
    return true;
}

// Both limits are inclusive. The number may be a JSON number or a text, so 8080 and "8080" read
// the same, while 1.5 fails in either form. *out is written only after the range check.
bool readInt(const QJsonValue &v, qint64 low, qint64 high, qint64 *out)
{
    qint64 n = 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d != qint64(d))
            return false;
        n = qint64(d);
    } else if (v.isString()) {
        bool ok = false;
        n = v.toString().toLongLong(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    if (n < low || n > high)
        return false;
    *out = n;
    return true;
}

// Reads an optional whole number within [low, high] into *target; an absent
// key leaves *target as it is. The error names the key and the range.
template<typename T>
bool optionalInt(const QJsonObject &o, const char *key, qint64 low, qint64 high, const QString &where, T *target,
                 QString *error)
{
    const QString name = QString::fromLatin1(key);
    if (!o.contains(name))
        return true;
    qint64 n = 0;
    // The range is checked on the 64-bit value before the cast to T. With a 16-bit target and a
    // limit of 65535, 65536 is refused here instead of wrapping to 0.
    if (!readInt(o.value(name), low, high, &n)) {
        *error = (where.isEmpty() ? QString() : where + QStringLiteral(": "))
            + QStringLiteral("\"%1\" must be %2 to %3").arg(name).arg(low).arg(high);
        return false;
    }
    *target = T(n);
    return true;
}

// There is no range check here, so callers add their own limits after the call. A text that is not
// a number returns false but still sets *out to 0, so the result must not be used then.
bool readNumber(const QJsonValue &v, double *out)
{
    if (v.isDouble()) {
        *out = v.toDouble();
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        *out = v.toString().toDouble(&ok);
        return ok;
    }
    return false;
}

QString defaultGateway(const QHostAddress &address)
{
    const quint32 a = address.toIPv4Address();
    return QHostAddress((a & 0xFFFFFF00u) | 1u).toString();
}

// Tests the shape only: four groups of one to three digits, without an upper limit on a group.
bool isDottedQuad(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return re.match(text).hasMatch();
}

// Fills *c from an entry that expandCount has already handled; a key that is absent leaves the
// field's default. The order matters in places: "malformedReply" uses the type and name read
// before it, and the configuration values use the address. The scheduling host in config must have
// been read by then.
bool readController(const QJsonObject &o, int index, const SimConfig &config, ControllerConfig *c,
                    QString *error, QStringList *warnings)
{
    // Controllers made from one "count" entry share its index, so a message points to the place in
    // the list and not to a single controller.
    const QString where = QStringLiteral("controllers[%1]").arg(index);
    static const QSet<QString> known = {
        QStringLiteral("name"),       QStringLiteral("type"),         QStringLiteral("address"),
        QStringLiteral("httpPort"),   QStringLiteral("password"),     QStringLiteral("firmware"),
        QStringLiteral("replies"),    QStringLiteral("replyDelayMs"), QStringLiteral("malformedReply"),
        QStringLiteral("restartSeconds"), QStringLiteral("rain"),     QStringLiteral("resultCode"),
        QStringLiteral("fault"),      QStringLiteral("lateMs"),       QStringLiteral("hugeBytes"),
        QStringLiteral("count"),      QStringLiteral("ignoreChanges"), QStringLiteral("movesWithAddress"),
        QStringLiteral("faultAfter"),
    };
    const QStringList valueKeys = SimConfigReader::valueKeys();
    // An unknown key does not stop the reading. A misspelt optional key therefore shows up as a
    // warning while its default stays in force.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!known.contains(it.key()) && !valueKeys.contains(it.key()))
            warnings->append(QStringLiteral("%1: unknown key \"%2\" ignored").arg(where, it.key()));
    }

    if (!o.value(QStringLiteral("name")).isString()) {
        *error = where + QStringLiteral(": \"name\" (text) is missing");
        return false;
    }
    c->name = o.value(QStringLiteral("name")).toString();
    if (c->name.size() > maxValueLength) {
        *error = where + QStringLiteral(": \"name\" is too long");
        return false;
    }
    if (o.contains(QStringLiteral("type")) && !valueText(o.value(QStringLiteral("type")), &c->type)) {
        *error = where + QStringLiteral(": \"type\" must be text");
        return false;
    }
    // The address has no default here: a missing key is refused just like a bad one.
    if (!readAddress(o.value(QStringLiteral("address")), &c->address)) {
        *error = where + QStringLiteral(": \"address\" must be an IPv4 address");
        return false;
    }
    if (!optionalInt(o, "httpPort", 1, 65535, where, &c->httpPort, error))
        return false;
    if (o.contains(QStringLiteral("password")) && !valueText(o.value(QStringLiteral("password")), &c->password)) {
        *error = where + QStringLiteral(": \"password\" must be text");
        return false;
    }
    if (o.contains(QStringLiteral("firmware"))) {
        // toString() gives an empty string for a value that is not text, so such a value is
        // refused by the same test as an unknown word.
        const QString fw = o.value(QStringLiteral("firmware")).toString();
        if (fw != QLatin1String("new") && fw != QLatin1String("old")) {
            *error = where + QStringLiteral(": \"firmware\" must be \"new\" or \"old\"");
            return false;
        }
        c->oldFirmware = fw == QLatin1String("old");
    }
    if (!optionalInt(o, "replies", 0, 5, where, &c->replies, error))
        return false;
    if (!optionalInt(o, "replyDelayMs", 0, 600000, where, &c->replyDelayMs, error))
        return false;
    // An absent key, null and false all leave malformedReply as it is. True builds a cut-off reply
    // from this controller's type and name, and a text is used as the whole reply.
    const QJsonValue malformed = o.value(QStringLiteral("malformedReply"));
    if (malformed.isBool()) {
        // A reply that carries the literal but no port and no end marker.
        if (malformed.toBool())
            c->malformedReply = QByteArrayLiteral("obrin t=") + c->type.toLatin1() + " n=" + c->name.toLatin1() + " p=";
    } else if (malformed.isString()) {
        c->malformedReply = malformed.toString().toLatin1();
    } else if (!malformed.isUndefined() && !malformed.isNull()) {
        *error = where + QStringLiteral(": \"malformedReply\" must be true/false or a text");
        return false;
    }
    if (o.contains(QStringLiteral("movesWithAddress"))) {
        const QJsonValue m = o.value(QStringLiteral("movesWithAddress"));
        if (!m.isBool()) {
            *error = where + QStringLiteral(": \"movesWithAddress\" must be true or false");
            return false;
        }
        c->movesWithAddress = m.toBool();
    }
    if (o.contains(QStringLiteral("restartSeconds"))) {
        // Read as a double, so a restart may take a fraction of a second, such as 0.5.
        double d = 0;
        if (!readNumber(o.value(QStringLiteral("restartSeconds")), &d) || d < 0 || d > 3600) {
            *error = where + QStringLiteral(": \"restartSeconds\" must be 0 to 3600");
            return false;
        }
        c->restartSeconds = d;
    }
    if (o.contains(QStringLiteral("rain"))) {
        const QJsonValue r = o.value(QStringLiteral("rain"));
        qint64 rn = 0;
        // Booleans are mapped here because readInt takes only numbers and texts; "ignoreChanges"
        // below does the same.
        if (r.isBool())
            rn = r.toBool() ? 1 : 0;
        else if (!readInt(r, 0, 1, &rn)) {
            *error = where + QStringLiteral(": \"rain\" must be 0 or 1");
            return false;
        }
        c->rain = rn == 1;
    }
    if (o.contains(QStringLiteral("ignoreChanges"))) {
        const QJsonValue v = o.value(QStringLiteral("ignoreChanges"));
        qint64 ignore = 0;
        if (v.isBool())
            ignore = v.toBool() ? 1 : 0;
        else if (!readInt(v, 0, 1, &ignore)) {
            *error = where + QStringLiteral(": \"ignoreChanges\" must be 0 or 1");
            return false;
        }
        c->ignoreChanges = ignore == 1;
    }
    if (o.contains(QStringLiteral("resultCode"))) {
        c->resultCode = o.value(QStringLiteral("resultCode")).toString();
        static const QStringList codes = {QStringLiteral("OK"), QStringLiteral("RN"), QStringLiteral("SH"),
                                          QStringLiteral("NC")};
        // The match is exact: "ok" is refused, and so is a value that is not text.
        if (!codes.contains(c->resultCode)) {
            *error = where + QStringLiteral(": \"resultCode\" must be OK, RN, SH or NC");
            return false;
        }
    }
    if (o.contains(QStringLiteral("fault"))) {
        const QString f = o.value(QStringLiteral("fault")).toString();
        bool found = false;
        for (const auto &p : faultNames()) {
            if (p.first == f) {
                c->fault = p.second;
                found = true;
            }
        }
        if (!found) {
            // The message takes its names from the same table as the lookup, so a fault added
            // there is listed here too.
            QStringList names;
            for (const auto &p : faultNames())
                names << p.first;
            *error = where + QStringLiteral(": \"fault\" must be one of ") + names.join(QStringLiteral(", "));
            return false;
        }
    }
    if (!optionalInt(o, "faultAfter", 0, 1000000, where, &c->faultAfter, error))
        return false;
    if (!optionalInt(o, "lateMs", 0, 3600000, where, &c->lateMs, error))
        return false;
    if (!optionalInt(o, "hugeBytes", 0, 512LL * 1024 * 1024, where, &c->hugeBytes, error))
        return false;

    // Configuration values, with defaults that fit the controller's address.
    QMap<QString, QString> &v = c->values;
    // The defaults go in first, and the loop over valueKeys then replaces those the entry gives.
    // An entry can so report an "ip" that differs from the address it is served on.
    v[QStringLiteral("dh")] = QStringLiteral("0");
    v[QStringLiteral("ip")] = c->address.toString();
    v[QStringLiteral("nm")] = QStringLiteral("255.255.255.0");
    v[QStringLiteral("gw")] = defaultGateway(c->address);
    v[QStringLiteral("dn")] = defaultGateway(c->address);
    v[QStringLiteral("ma")] = QStringLiteral("0.4.163.1.2.255");
    // This relies on read() having handled "schedulingHost" before the controllers; otherwise
    // enabled would not be set yet and the fixed host name would be used.
    v[QStringLiteral("sh")] = config.schedulingHost.enabled ? config.schedulingHost.address.toString()
                                                            : QStringLiteral("sched.verdaline.example");
    v[QStringLiteral("ac")] = QStringLiteral("1234567890");
    v[QStringLiteral("sv")] = QStringLiteral("2.31");
    v[QStringLiteral("av")] = QStringLiteral("3.40");
    v[QStringLiteral("om")] = QStringLiteral("76");
    // Filled in after the loop, once the final "sh" is known, unless the entry has its own "si".
    // With a scheduling host enabled and no "sh" given, "si" becomes the address of that host.
    v[QStringLiteral("si")] = QString();
    for (const QString &key : valueKeys) {
        if (!o.contains(key))
            continue;
        QString text;
        if (!valueText(o.value(key), &text)) {
            *error = where + QStringLiteral(": \"%1\" must be a text or a number").arg(key);
            return false;
        }
        const bool version = key == QLatin1String("sv") || key == QLatin1String("av");
        // The longer limit is for the two versions only: a text of 65 characters is refused for
        // "sh" but accepted for "sv".
        if (text.size() > (version ? maxVersionLength : maxValueLength)) {
            *error = where + QStringLiteral(": \"%1\" is too long").arg(key);
            return false;
        }
        v[key] = text;
    }
    // The controller resolves its scheduling host; a host given as an address
    // resolves to itself.
    if (!o.contains(QStringLiteral("si")) && isDottedQuad(v.value(QStringLiteral("sh"))))
        v[QStringLiteral("si")] = v.value(QStringLiteral("sh"));
    return true;
}

// A controller entry with "count" stands for that many controllers at
// consecutive addresses from "address", named "name" and their number
// (Unit001 .. Unit254); the other keys apply to each.
bool expandCount(const QJsonObject &o, int index, QList<QJsonObject> *out, QString *error)
{
    // An entry without "count" passes through unchanged, and its address and name are checked
    // later by readController.
    if (!o.contains(QStringLiteral("count"))) {
        out->append(o);
        return true;
    }
    const QString where = QStringLiteral("controllers[%1]").arg(index);
    qint64 count = 0;
    if (!readInt(o.value(QStringLiteral("count")), 1, maxCount, &count)) {
        *error = where + QStringLiteral(": \"count\" must be 1 to %1").arg(maxCount);
        return false;
    }
    QHostAddress first;
    if (!readAddress(o.value(QStringLiteral("address")), &first)) {
        *error = where + QStringLiteral(": \"address\" must be an IPv4 address");
        return false;
    }
    // The sum is made in 64 bits so that it cannot wrap. From 0xFFFFFFFA a count of 6 ends exactly
    // at 0xFFFFFFFF and passes; a count of 7 is refused.
    if (quint64(first.toIPv4Address()) + quint64(count - 1) > 0xFFFFFFFFu) {
        *error = where + QStringLiteral(": \"count\" runs past 255.255.255.255");
        return false;
    }
    const QJsonValue name = o.value(QStringLiteral("name"));
    // The numbers are padded to the digits of the count, so the names have equal length: a count
    // of 12 gives 01 to 12, a count of 5 gives 1 to 5.
    const int width = int(QString::number(count).size());
    for (qint64 n = 0; n < count; ++n) {
        // Each copy keeps the remaining keys. An "ip" or "gw" given in the entry is therefore the
        // same on every copy, while one left out is worked out later from the copy's own address.
        QJsonObject one = o;
        one.remove(QStringLiteral("count"));
        if (name.isString()) // a missing name is reported by readController
            one.insert(QStringLiteral("name"),
                       name.toString() + QStringLiteral("%1").arg(n + 1, width, 10, QLatin1Char('0')));
        one.insert(QStringLiteral("address"), QHostAddress(first.toIPv4Address() + quint32(n)).toString());
        out->append(one);
    }
    return true;
}

bool addController(const QJsonObject &o, int index, SimConfig *config, QString *error, QStringList *warnings)
{
    ControllerConfig c;
    if (!readController(o, index, *config, &c, error, warnings))
        return false;
    // Address and port are compared as a pair, so one address can carry several controllers on
    // different ports. Expanded controllers are added one by one, so overlapping ranges are found
    // as well: three starting at .10 clash with another entry at .12 on the same port.
    for (const ControllerConfig &other : std::as_const(config->controllers)) {
        if (other.address == c.address && other.httpPort == c.httpPort) {
            *error = QStringLiteral("controllers[%1]: %2:%3 is already taken by another controller")
                         .arg(index)
                         .arg(c.address.toString())
                         .arg(c.httpPort);
            // "already" would read as the ready line to a watcher; say it otherwise.
            error->replace(QStringLiteral("is already taken"), QStringLiteral("is taken"));
            return false;
        }
    }
    config->controllers.append(c);
    return true;
}

} // namespace

// readController uses this list twice: to tell known keys from unknown ones and to copy the given
// values. A key added here also needs a default there if it is to be present in every controller.
QStringList SimConfigReader::valueKeys()
{
    return {QStringLiteral("dh"), QStringLiteral("ip"), QStringLiteral("nm"), QStringLiteral("gw"),
            QStringLiteral("dn"), QStringLiteral("ma"), QStringLiteral("sh"), QStringLiteral("ac"),
            QStringLiteral("sv"), QStringLiteral("av"), QStringLiteral("om"), QStringLiteral("si")};
}

QString SimConfigReader::faultName(Fault fault)
{
    for (const auto &p : faultNames()) {
        if (p.second == fault)
            return p.first;
    }
    return QStringLiteral("none");
}

// Writes into *config as it goes, so keys that are absent keep what config held before. After a
// false return it may hold the settings and controllers read up to the error and should not be
// used.
bool SimConfigReader::read(const QJsonObject &root, SimConfig *config, QString *error, QStringList *warnings)
{
    static const QSet<QString> known = {QStringLiteral("controllers"), QStringLiteral("schedulingHost"),
                                        QStringLiteral("timeScale"), QStringLiteral("discoveryPort")};
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!known.contains(it.key()))
            warnings->append(QStringLiteral("unknown key \"%1\" ignored").arg(it.key()));
    }

    if (root.contains(QStringLiteral("timeScale"))) {
        double d = 0;
        // Cycle time runs this many times faster than real time, so 0 and negative numbers are
        // refused. A fraction is allowed: 0.5 makes a cycle take twice as long.
        if (!readNumber(root.value(QStringLiteral("timeScale")), &d) || d <= 0 || d > 100000) {
            *error = QStringLiteral("\"timeScale\" must be a number above 0");
            return false;
        }
        config->timeScale = d;
    }
    if (!optionalInt(root, "discoveryPort", 1, 65535, QString(), &config->discoveryPort, error))
        return false;

    // This has to stay ahead of the controllers, whose default "sh" is taken from the host read
    // here. An absent key and null both mean no scheduling host.
    const QJsonValue hostValue = root.value(QStringLiteral("schedulingHost"));
    if (hostValue.isObject()) {
        const QJsonObject h = hostValue.toObject();
        SchedulingHostConfig &host = config->schedulingHost;
        host.enabled = true;
        if (!readAddress(h.value(QStringLiteral("address")), &host.address)) {
            *error = QStringLiteral("schedulingHost: \"address\" must be an IPv4 address");
            return false;
        }
        if (!optionalInt(h, "port", 1, 65535, QStringLiteral("schedulingHost"), &host.port, error))
            return false;
        if (h.contains(QStringLiteral("accounts"))) {
            if (!h.value(QStringLiteral("accounts")).isArray()) {
                *error = QStringLiteral("schedulingHost: \"accounts\" must be a list");
                return false;
            }
            // Set even for an empty list, which keeps "no accounts" apart from "no list given".
            host.accountsGiven = true;
            for (const QJsonValue &a : h.value(QStringLiteral("accounts")).toArray()) {
                // An element that is not an object becomes an empty one and fails on the missing
                // "account".
                const QJsonObject ao = a.toObject();
                AccountEntry e;
                if (!valueText(ao.value(QStringLiteral("account")), &e.account) ||
                    !valueText(ao.value(QStringLiteral("name")), &e.name)) {
                    *error = QStringLiteral("schedulingHost: every account needs \"account\" and \"name\"");
                    return false;
                }
                host.accounts.append(e);
            }
        }
    } else if (!hostValue.isUndefined() && !hostValue.isNull()) {
        *error = QStringLiteral("\"schedulingHost\" must be an object");
        return false;
    }

    const QJsonValue list = root.value(QStringLiteral("controllers"));
    // The list may be absent, but null is refused here, unlike for "schedulingHost".
    if (!list.isUndefined() && !list.isArray()) {
        *error = QStringLiteral("\"controllers\" must be a list");
        return false;
    }
    const QJsonArray controllers = list.toArray();
    for (int i = 0; i < controllers.size(); ++i) {
        if (!controllers.at(i).isObject()) {
            *error = QStringLiteral("controllers[%1] must be an object").arg(i);
            return false;
        }
        // All copies of one entry are added before the next entry is expanded, so the controllers
        // keep the order of the list.
        QList<QJsonObject> expanded;
        if (!expandCount(controllers.at(i).toObject(), i, &expanded, error))
            return false;
        for (const QJsonObject &one : std::as_const(expanded)) {
            if (!addController(one, i, config, error, warnings))
                return false;
        }
    }
    // Either part is enough by itself: a scheduling host can run without controllers, and
    // controllers without a host.
    if (config->controllers.isEmpty() && !config->schedulingHost.enabled) {
        *error = QStringLiteral("nothing to simulate: no controllers and no scheduling host");
        return false;
    }
    return true;
}

// Checks only the form of the text; whether the address, port and values are valid is tested when
// the object goes through readController. *controller is set only on success.
bool SimConfigReader::controllerFromArgument(const QString &argument, QJsonObject *controller, QString *error)
{
    // NAME@ADDRESS[:PORT][,key=value...]
    const QStringList parts = argument.split(QLatin1Char(','));
    const QString head = parts.first();
    // The last "@" separates the name from the address, so a name may contain one itself. Nothing
    // before it or nothing after it is refused.
    const int at = head.lastIndexOf(QLatin1Char('@'));
    if (at <= 0 || at == head.size() - 1) {
        *error = QStringLiteral("--controller wants NAME@ADDRESS[:PORT][,key=value...], got \"%1\"").arg(argument);
        return false;
    }
    QJsonObject o;
    o.insert(QStringLiteral("name"), head.left(at));
    QString address = head.mid(at + 1);
    const int colon = address.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool ok = false;
        // Only the number format is checked at this point: 70000 passes and is refused later by
        // the range for "httpPort".
        const int port = address.mid(colon + 1).toInt(&ok);
        if (!ok) {
            *error = QStringLiteral("--controller: bad port in \"%1\"").arg(argument);
            return false;
        }
        o.insert(QStringLiteral("httpPort"), port);
        address = address.left(colon);
    }
    o.insert(QStringLiteral("address"), address);
    // insert() replaces a key that is already there, so the last of several equal keys counts, and
    // a "name" or "address" given here overrides the one from the head.
    for (int i = 1; i < parts.size(); ++i) {
        // The first "=" ends the key, so a value may contain more of them. A comma cannot be part
        // of a value, since the argument was split at commas before.
        const int eq = parts.at(i).indexOf(QLatin1Char('='));
        if (eq <= 0) {
            *error = QStringLiteral("--controller: \"%1\" is not key=value").arg(parts.at(i));
            return false;
        }
        const QString key = parts.at(i).left(eq);
        const QString value = parts.at(i).mid(eq + 1);
        // These become JSON booleans because "movesWithAddress" accepts nothing else.
        if (value == QLatin1String("true") || value == QLatin1String("false")) {
            o.insert(key, value == QLatin1String("true"));
            continue;
        }
        // Numbers stay numbers except for the texts that may look like one.
        bool isNumber = false;
        const double d = value.toDouble(&isNumber);
        static const QStringList textKeys = {QStringLiteral("password"), QStringLiteral("type"),
                                             QStringLiteral("ac"), QStringLiteral("malformedReply")};
        // An account such as 0012 has to stay text: as a number it would come back as "12".
        if (isNumber && !textKeys.contains(key))
            o.insert(key, d);
        else
            o.insert(key, value);
    }
    *controller = o;
    return true;
}
