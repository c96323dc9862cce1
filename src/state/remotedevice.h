#pragma once

#include <QString>
#include <QVector>

// A controller on another network, entered by address. Octets and port are
// the texts as entered; nothing here validates them.
struct RemoteDevice
{
    QString octet1;
    QString octet2;
    QString octet3;
    QString octet4;
    QString port;
    QString name;
    QString type;
    bool removed = false;

    QString address() const;
};

// The remote controllers in file order, from index 0, kept in
// "remotedevices.dat".
class RemoteDeviceStore
{
public:
    static QString fileName() { return QStringLiteral("remotedevices.dat"); }

    int count() const { return int(m_devices.size()); }
    RemoteDevice &at(int index) { return m_devices[index]; }
    const RemoteDevice &at(int index) const { return m_devices[index]; }
    // Appends and gives the new record's index.
    int append(const RemoteDevice &device);
    void clear() { m_devices.clear(); }

    // Replaces the contents with the records of the file in dir, building
    // each in editBuffer first. Gives the count; a missing or unreadable file
    // gives an empty store. Lines that do not hold seven tab-ended fields are
    // skipped.
    int loadRemoteDevices(const QString &dir, RemoteDevice &editBuffer);
    // Writes every record not marked removed, in store order. False, with the
    // reason, when the file could not be written (the previous file then
    // stays as it was); true on success or when there is nothing to write.
    bool saveRemoteDevices(const QString &dir, QString *errorText = nullptr) const;

    static QString lineOf(const RemoteDevice &device);

private:
    QVector<RemoteDevice> m_devices;
};
