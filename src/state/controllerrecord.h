#pragma once

#include <QString>

// A controller as it was listed: what the backup works through, what a
// configuration file says it was read from, and what the list export and
// the command line's list print.
struct ControllerRecord
{
    QString name; // empty when the controller gave none
    QString type; // empty when the controller gave none
    QString address; // dotted quad
    qint32 port = 0; // the HTTP port; 0 when none is usable
    QString mac; // display form, 00:04:A3:01:02:FF; empty when not known
};
