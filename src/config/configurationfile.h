#pragma once

#include "state/configsnapshot.h"
#include "state/controllerrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>

struct DeviceSession;

// A controller's configuration kept in a file: one JSON object in UTF-8,
//
//   {
//     "format": "verdaline-configuration",
//     "version": 1,
//     "saved": "2026-12-12T09:00:00Z",
//     "controller": { "name", "type", "address", "port" (number), "mac" },
//     "configuration": { "deviceName", "operatingMode" ("local", "poll",
//        "direct", or null when none is set), "schedulingHost", "account",
//        "dhcp" (boolean), "httpPort" (number), "staticAddress", "netmask",
//        "gateway", "dns" (dotted addresses), "stackVersion",
//        "applicationVersion" }
//   }
//
// The values are those the configuration window shows, taken from the
// ConfigSnapshot as read; reading a file gives a ConfigSnapshot back, which
// the window shows through ConfigRules::shownForm like a controller's reply.
// The password is never part of the file.
//
// The object is a plain value; nothing here touches a window or the network.
class ConfigurationFile
{
    Q_DECLARE_TR_FUNCTIONS(ConfigurationFile)

public:
    static const QString format; // "verdaline-configuration"
    static constexpr int version = 1;
    // A configuration file is well under a kilobyte; a file larger than this
    // is refused unread.
    static constexpr qint64 maxFileBytes = 64 * 1024;

    // The controller the configuration was read from, as listed.
    // Its MAC is the configuration's (configuration.macText); the file
    // writes that one.
    using Controller = ControllerRecord;

    Controller controller;
    QDateTime saved; // UTC
    // The configuration. Of the snapshot, the file keeps name, port, the DHCP
    // bit, the four addresses (octets), the MAC display text (under
    // "controller"), host, account, mode and the two versions; a snapshot
    // read back from a file has dhcpFlags 0 or 1, the address texts in dotted
    // form and no resolved host.
    ConfigSnapshot configuration;

    // The configuration as read from the controller of session.
    static ConfigurationFile fromRead(
        const DeviceSession &session, const ConfigSnapshot &config, const QDateTime &saved);

    // The file's text: indented JSON, UTF-8.
    QByteArray toJson() const;

    // Takes the text of a file apart. False, with the reason in words (no
    // file name, no full stop), when it is not a configuration file this
    // program can read: not JSON, cut short, another format, a version other
    // than this one, or a value missing or of the wrong kind.
    static bool parse(const QByteArray &text, ConfigurationFile *file, QString *reason);

    // Reads the file at path. False, with a message that names the file and
    // the reason, when it cannot be read or is refused by parse(), or is
    // larger than maxFileBytes (then it is not read at all).
    static bool read(const QString &path, ConfigurationFile *file, QString *message);

    // Writes the file at path, complete or not at all (an existing file is
    // replaced only once the new one is written). False, with a message that
    // names the file and the reason, on any file error.
    bool write(const QString &path, QString *message) const;

    // The controller's name for file names: the device name as read, else
    // the listed name, else the address.
    QString displayName() const;

    // "<device name> <YYYY-MM-DD>.json", made safe as a file name.
    QString datedFileName(const QDate &date) const;

    // "<device name> <address>.json", made safe as a file name.
    QString addressedFileName() const;

    // text as one file name that every usual file system takes: the
    // characters / \ : * ? " < > | and control characters become "_",
    // leading dots become "_" (no hidden file, no ".."), blanks and dots are
    // trimmed from the end, and the result is cut to 120 characters. Never
    // empty ("controller").
    static QString safeFileName(const QString &text);
};
