#pragma once

#include <QString>
#include <array>

// The configuration last read from the controller. It outlives the
// configuration window: the update compares against it, the printout and the
// scheduling host test read it.
struct ConfigSnapshot
{
    using Octets = std::array<qint16, 4>;

    QString name;
    QString port;
    QString dhcpText;
    qint16 dhcpFlags = 0;
    QString ipText;
    Octets ip{};
    QString maskText;
    Octets mask{};
    QString gatewayText;
    Octets gateway{};
    QString dnsText;
    Octets dns{};
    QString macText; // display form, 00:04:A3:01:02:FF
    QString host;
    QString account;
    QString mode; // "L", "P", "S", or the decimal code once changed
    QString resolvedHost; // "si:"
    QString stackVersion; // "sv:"
    QString applicationVersion; // "av:"
};
