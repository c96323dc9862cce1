#pragma once

#include "discovery/devicerows.h"
#include "state/controllerrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A device list as a file or a terminal shows it: one record per
// controller with its name, type, address, HTTP port and how it was found
// ("broadcast", "probe" or "remote"). The texts are the list's own, never
// translated: scripts read them.
namespace ListExport {

// A discovery answer carries no MAC: the record's stays empty.
struct Record : ControllerRecord
{
    QString found;
};

Record recordOf(const Discovery::DeviceEntry &device);
// Every row, in list order.
QList<Record> recordsOf(const DeviceRows &rows);

// One CSV field: quoted, its quotes doubled, when it holds a comma, a double
// quote, CR or LF; else as it is.
QString csvField(const QString &value);

// CSV (RFC 4180) in UTF-8: the header name,type,address,port,found, then one
// line per record, each ended by CR LF; a field holding a comma, a double
// quote, CR or LF is quoted, its quotes doubled. No port: an empty field.
QByteArray csv(const QList<Record> &records);
// A JSON array of objects with exactly the keys name, type, address, port
// (a number, or null) and found, in that order, one object per line.
QByteArray json(const QList<Record> &records);
// Aligned columns under a heading line, for a terminal: control characters
// are shown as blanks, no port as "-".
QByteArray text(const QList<Record> &records);

} // namespace ListExport
