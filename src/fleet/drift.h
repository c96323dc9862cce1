#pragma once

#include "config/configurationfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// What changed on a controller since a backup: its live configuration
// compared with the backup's, field by field under the configuration file's
// names (configurationfile.h), plus the controller's "mac".
//
// Both sides are taken as the configuration file writes them, so the file's
// own reading rules decide most equalities: addresses are compared as four
// numbers ("010.0.0.1" is 10.0.0.1), the port as a number, DHCP as true or
// false, the mode by its name. On top of that:
//   mac                      case and separators do not count
//   schedulingHost           case does not count (host names are not case
//                            sensitive); blanks at either end do not count
//   deviceName, account      blanks at the end do not count; case does
//   stackVersion,
//   applicationVersion       blanks at either end do not count
// The values given back are the file's texts: "true"/"false" for dhcp, the
// number for httpPort, "" for no operating mode.
//
// Nothing here touches the network or a window.
class Drift
{
    Q_DECLARE_TR_FUNCTIONS(Drift)

public:
    struct Difference
    {
        QString field; // the file's name
        QString backup;
        QString live;
    };

    enum class Status { Same, Changed, NoBackup };

    struct Result
    {
        Status status = Status::NoBackup;
        QList<Difference> differences; // in the order of fields()
        // "Same as backup", "Changed since backup (2 values)", "No backup".
        QString text() const;
    };

    // The fields compared, in the file's order.
    static const QStringList &fields();

    // The configuration's values under fields(), as the file writes them.
    static QStringList valuesOf(const ConfigurationFile &file);
    // Whether two texts of field stand for the same value.
    static bool sameValue(const QString &field, const QString &backup, const QString &live);

    static Result compare(const ConfigurationFile &backup, const ConfigurationFile &live);
    // The backup as the inventory keeps it (a configuration file's text);
    // empty: there is none. False, with the reason in words, when the
    // document cannot be read as a configuration file.
    static bool compare(const QByteArray &backupDocument, const ConfigurationFile &live, Result *result,
        QString *reason);

    static QString statusText(Status status, int changed);
};
