#pragma once

#include <QString>
#include <array>

// The relay tables of the controller whose test window is open.
struct RelayTables
{
    std::array<qint16, 8> relayTimes{};
    std::array<QString, 8> relayNames;
    bool relayNamesSaved = false;
    QString relayTimeString;
};
