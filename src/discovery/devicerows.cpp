/*
 * Keeps rows, row texts and the answer count in step, so duplicates are found by set lookup;
 * remote rows enter the set but not the count.
 */
#include "discovery/devicerows.h"

void DeviceRows::clear()
{
    m_rows.clear();
    m_texts.clear();
    m_localRows = 0;
}

void DeviceRows::appendRemote(const RemoteDevice &device)
{
    const QString text = Discovery::remoteRow(device);
    m_rows.append({ text, Discovery::remoteEntry(device) });
    m_texts.insert(text);
}

bool DeviceRows::appendReply(const Discovery::LocalReply &reply)
{
    if (isFull() || m_texts.contains(reply.row))
        return false;
    m_rows.append({ reply.row, reply.entry });
    m_texts.insert(reply.row);
    ++m_localRows;
    return true;
}
