#pragma once

#include "config/configrules.h"
#include "state/configsnapshot.h"
#include "state/operatingmode.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

// Settings meant for many controllers at once, kept in a file: one JSON
// object in UTF-8,
//
//   {
//     "format": "verdaline-profile",
//     "version": 1,
//     "schedulingHost": "sched.example.net",
//     "account": "5550001234",
//     "operatingMode": "poll",          ("local", "poll" or "direct")
//     "dns": "192.168.1.1",
//     "gateway": "192.168.1.254",
//     "netmask": "255.255.255.0"
//   }
//
// Any of the six settings may be left out, but at least one must be there.
// Names and values are those of a configuration file (config/configurationfile.h)
// and are read with the same rules. A profile never holds what must differ
// from one controller to the next or could take a controller off the network
// (deviceName, staticAddress, httpPort, dhcp): a file that names one of them is
// refused and says why, and so is a name that is no setting at all, so that a
// misspelt setting is never left out in silence. No password is ever part of a
// profile.
//
// The object is a plain value; nothing here touches a window or the network.
class Profile
{
    Q_DECLARE_TR_FUNCTIONS(Profile)

public:
    static const QString format; // "verdaline-profile"
    static constexpr int version = 1;
    // A profile is a few hundred bytes; a larger file is refused unread.
    static constexpr qint64 maxFileBytes = 64 * 1024;

    // The settings, in the order the configuration window's update sends them.
    enum Field { SchedulingHost, Account, Mode, Netmask, Gateway, Dns };
    static QList<Field> allFields();
    // The field's name in the file, as a configuration file names it.
    static QString key(Field field);
    static std::optional<Field> fieldOf(const QString &key);

    std::optional<QString> schedulingHost;
    std::optional<QString> account;
    std::optional<OperatingMode> mode;
    std::optional<ConfigSnapshot::Octets> netmask;
    std::optional<ConfigSnapshot::Octets> gateway;
    std::optional<ConfigSnapshot::Octets> dns;

    bool has(Field field) const;
    // The fields the profile holds, in update order.
    QList<Field> fields() const;

    // The profile's value as the file writes it ("poll", "192.168.1.1");
    // empty when it does not hold the field.
    QString valueText(Field field) const;
    // A controller's value as a profile would hold it.
    static QString valueText(Field field, const ConfigSnapshot &configuration);
    // True when the controller already has the profile's value, compared as
    // the configuration window's update compares it (the host without case or
    // surrounding blanks, the account without surrounding blanks). True for a
    // field the profile does not hold.
    bool matches(Field field, const ConfigSnapshot &configuration) const;
    // The fields the profile holds whose value the controller does not have.
    QList<Field> differences(const ConfigSnapshot &configuration) const;

    // A profile holding the picked fields of a controller's configuration.
    static Profile fromConfiguration(const ConfigSnapshot &configuration, const QList<Field> &picked);

    // The configuration window's fields as they would stand for a controller
    // that showed configuration, with the profile's values typed over it, and
    // the requests its update would send for them.
    ConfigRules::ConfigForm form(const ConfigSnapshot &configuration) const;
    QList<ConfigRules::UpdateStep> plan(const ConfigSnapshot &configuration) const;

    // The file's text: indented JSON, UTF-8.
    QByteArray toJson() const;

    // Takes the text of a file apart. False, with the reason in words (no
    // file name, no full stop), when it is not a profile this program can
    // use.
    static bool parse(const QByteArray &text, Profile *profile, QString *reason);
    // Reads the file at path. False, with a message that names the file and
    // the reason, when it cannot be read, is too large or is refused by
    // parse().
    static bool read(const QString &path, Profile *profile, QString *message);
    // Writes the file at path, complete or not at all. False, with a message
    // that names the file and the reason, on any file error.
    bool write(const QString &path, QString *message) const;
};
