#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The address ranges a probe goes to, as the user types them: one or more
// parts separated by blanks or commas, each of the forms
//
//   192.168.2.7                one address
//   192.168.2.10-20            the last part running from 10 to 20
//   192.168.2.10-192.168.3.40  every address from the first to the second
//   192.168.2.0/24             a network, prefix 16 to 32; below /31 its
//                              network and broadcast addresses are left out
//
// An address given twice is probed once. At most maxAddresses in all.
namespace AddressRanges {

inline constexpr int maxAddresses = 65536;

// The addresses (IPv4, host order) in the order given, each once. False,
// with a message that quotes the part it could not read, for anything else;
// addresses is then left empty.
bool parse(const QString &text, QVector<quint32> *addresses, QString *message);

// As parse(), part by part: a part that cannot be read (or that would take
// the count past maxAddresses) is left out, and its message added to
// *skipped; the addresses of the other parts are given.
QVector<quint32> readableParts(const QString &text, QStringList *skipped);

} // namespace AddressRanges
