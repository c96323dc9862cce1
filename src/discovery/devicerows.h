#pragma once

#include "discovery/discovery.h"

#include <QList>
#include <QSet>
#include <QString>

// The rows of a device list as discovery builds them: the remote devices the
// user entered, then one row per answer. Each row keeps the device it stands
// for beside its text. An answer whose row text is already listed (whole
// text, case-sensitive) is not listed again, and no more than
// Discovery::maxLocalRows answers are taken until the rows are cleared.
class DeviceRows
{
public:
    struct Row
    {
        QString text;
        Discovery::DeviceEntry device;
    };

    void clear();
    // Always taken.
    void appendRemote(const RemoteDevice &device);
    // False when the row is already listed or the answers' cap is reached.
    bool appendReply(const Discovery::LocalReply &reply);

    bool isFull() const { return m_localRows >= Discovery::maxLocalRows; }
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Row &at(int index) const { return m_rows.at(index); }
    const QList<Row> &all() const { return m_rows; }

private:
    QList<Row> m_rows;
    QSet<QString> m_texts;
    int m_localRows = 0;
};
