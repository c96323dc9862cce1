/*
 * Takes a new password from two typed boxes to the session and the settings table. checkEntry()
 * judges the typing, changeWanted() decides whether a request is needed, changeQuery() builds it
 * and outcome() reads the reply. applyAccepted() comes last and overwrites the current password
 * without a check of its own, so call it only after Outcome::Accepted. No state is kept here
 * between the calls.
 */
#include "config/passwordchange.h"

#include "common/textrules.h"
#include "config/passwordmessages.h"
#include "device/deviceprotocol.h"
#include "state/devicesession.h"
#include "state/saveddevice.h"
#include "settings/settingsfile.h"

namespace PasswordChange {

namespace {

    // Compares code units because QChar::isLetterOrNumber() would also let in letters such as é.
    bool asciiLetterOrDigit(QChar c)
    {
        const ushort u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    }

    QString lowerTrimmed(const QString &text)
    {
        return TextRules::trimBlanks(text).toLower();
    }

} // namespace

Entry checkEntry(const QString &box0, const QString &box1)
{
    Entry entry;
    const QString typed = TextRules::trimBlanks(box0);
    if (typed.isEmpty()) {
        entry.message = PasswordMessages::empty();
        return entry;
    }
    // Checked before lower-casing: a character outside A to Z whose lower
    // case is a plain letter (the Kelvin sign) is refused, not changed.
    bool usable = typed.size() <= maxLength;
    for (QChar c : typed)
        usable = usable && asciiLetterOrDigit(c);
    if (!usable) {
        entry.message = PasswordMessages::notAlphanumeric();
        return entry;
    }
    // Compares the untrimmed texts: " Ab3" against "Ab3" is refused, while " Ab3" typed twice
    // gives "ab3".
    if (box0 != box1) {
        entry.message = PasswordMessages::notEqual();
        return entry;
    }
    entry.accepted = true;
    entry.newPassword = typed.toLower();
    return entry;
}

bool changeWanted(const DeviceSession &session)
{
    return session.LoginSucceeded && lowerTrimmed(session.newPassword) != lowerTrimmed(session.password);
}

QString changeQuery(const QString &password, const QString &newPassword)
{
    return DeviceProtocol::loginQuery(password) + QStringLiteral("&lb=")
        + DeviceProtocol::queryValue(newPassword);
}

Outcome outcome(bool transportOk, const DeviceRecordSet &reply)
{
    if (!transportOk)
        return Outcome::Failed;
    return DeviceProtocol::loginAccepted(reply) ? Outcome::Accepted : Outcome::Refused;
}

void applyAccepted(DeviceSession &session, SavedDeviceTable &table)
{
    // The copy has to come before the clear(). The session keeps the password as given, while the
    // table gets it trimmed and lower-cased.
    session.password = session.newPassword;
    session.newPassword.clear();
    const QString stored = lowerTrimmed(session.password);
    if (const std::optional<int> index = findSettingsIndex(table, session)) {
        table.at(*index).savedPassword = stored;
        return;
    }
    SavedDevice entry;
    entry.type = session.deviceType;
    entry.name = session.deviceName;
    entry.savedPassword = stored;
    table.append(entry);
}

} // namespace PasswordChange
