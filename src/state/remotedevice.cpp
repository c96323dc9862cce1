/*
 * Keeps the list of remote devices and moves it to and from its file, one device per line with a
 * tab after each of seven fields. Loading replaces the list and parses through the caller's edit
 * buffer; saving leaves out devices marked as removed.
 */
#include "state/remotedevice.h"

#include "common/datafile.h"
#include "common/textrules.h"

// The octets are joined as texts, unchecked, so "007" keeps its zeros.
QString RemoteDevice::address() const
{
    return octet1 + QLatin1Char('.') + octet2 + QLatin1Char('.') + octet3 + QLatin1Char('.') + octet4;
}

int RemoteDeviceStore::append(const RemoteDevice &device)
{
    m_devices.append(device);
    return count() - 1;
}

int RemoteDeviceStore::loadRemoteDevices(const QString &dir, RemoteDevice &editBuffer)
{
    m_devices.clear();
    QStringList lines;
    if (DataFile::readLines(dir + QLatin1Char('/') + fileName(), &lines) != DataFile::ReadStatus::Read)
        return 0;
    for (const QString &line : lines) {
        int k = 0;
        QString rest = line;
        bool complete = false;
        // A field counts only when a tab follows it. "A\t\t1\t2\t3\t4\t80\t" reaches k = 7 and is
        // kept with type "None"; without the last tab the port is never read and the line is
        // dropped.
        for (;;) {
            const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
            if (tab < 0)
                break;
            ++k;
            const QString value = rest.left(tab);
            rest = rest.mid(tab + 1);
            switch (k) {
            case 1: editBuffer.name = value; break;
            case 2: editBuffer.type = value.isEmpty() ? QStringLiteral("None") : value; break;
            case 3: editBuffer.octet1 = value; break;
            case 4: editBuffer.octet2 = value; break;
            case 5: editBuffer.octet3 = value; break;
            case 6: editBuffer.octet4 = value; break;
            case 7: editBuffer.port = value; break;
            }
            if (k == 7) {
                complete = true;
                break;
            }
            // Nothing but blanks is left, so the line ended early and is not stored. The edit
            // buffer keeps the fields read so far, but a later complete line overwrites all seven.
            if (TextRules::trimBlanks(rest).isEmpty())
                break;
        }
        if (complete) {
            RemoteDevice device = editBuffer;
            // The copy takes over the buffer's removed mark, which would keep a freshly loaded
            // device out of the next save.
            device.removed = false;
            m_devices.append(device);
        }
    }
    return count();
}

// The tab after the port is needed too: loadRemoteDevices() would drop the line without it.
QString RemoteDeviceStore::lineOf(const RemoteDevice &device)
{
    const QString fields[] = {device.name, device.type, device.octet1, device.octet2,
                              device.octet3, device.octet4, device.port};
    QString line;
    for (const QString &field : fields)
        line += DataFile::oneField(field) + QLatin1Char('\t');
    return line;
}

bool RemoteDeviceStore::saveRemoteDevices(const QString &dir, QString *errorText) const
{
    // Removed devices still count here. A list that was never filled leaves the file alone, while
    // one whose devices are all removed is written with no lines, so the removals reach the file.
    if (m_devices.isEmpty())
        return true;
    QStringList lines;
    for (const RemoteDevice &device : m_devices) {
        if (!device.removed)
            lines.append(lineOf(device));
    }
    return DataFile::writeWithBackup(dir + QLatin1Char('/') + fileName(), lines, errorText);
}
