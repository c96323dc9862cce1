#pragma once

#include "state/remotedevice.h"

#include <QString>
#include <array>

// The rules of the remote device windows that need no window: checking the
// dialog's boxes, turning them into a record, and the list row of a record.
namespace RemoteDeviceRules {

// The add/edit dialog's boxes as typed.
struct DialogFields
{
    std::array<QString, 4> address; // txta1 .. txta4
    QString port; // txtPort
    QString name; // txtName
    QString type; // txtType
};

// The boxes of the dialog in edit mode: the record's texts as stored.
DialogFields fieldsOf(const RemoteDevice &device);

// True when the boxes make a usable entry: each address part, trimmed of
// blanks, a whole decimal number from 0 to 255; the port one from 1 to
// 65535; the name not empty once trimmed. The type may hold anything.
bool valid(const DialogFields &fields);

// The record the dialog hands back on OK: every text trimmed of blanks. The
// type stays empty when none was typed.
RemoteDevice record(const DialogFields &fields);

// A record without a type is stored with the type "None".
void fillDefaultType(RemoteDevice &device);

// "Name: Remote  Type: None  (0.0.0.0:80)": the row of the remote device
// list (the main window's rows carry an origin suffix; these do not).
QString listRow(const RemoteDevice &device);

} // namespace RemoteDeviceRules
