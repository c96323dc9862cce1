#pragma once

#include <QString>
#include <QVector>

// One controller's entry in the settings file "OBAdmin.dat".
struct SavedDevice
{
    QString type;
    QString name;
    QString savedPassword;
    QString parameterRecord;

    // A line of the file that cannot be split into the four fields (edited
    // by hand): kept here as read and written back unchanged.
    bool unsplit = false;
    QString line;
};

// The entries in file order, from index 0.
class SavedDeviceTable
{
public:
    int count() const { return int(m_entries.size()); }
    SavedDevice &at(int index) { return m_entries[index]; }
    const SavedDevice &at(int index) const { return m_entries[index]; }
    // Appends and gives the new entry's index.
    int append(const SavedDevice &entry)
    {
        m_entries.append(entry);
        return count() - 1;
    }
    void clear() { m_entries.clear(); }
    const QVector<SavedDevice> &entries() const { return m_entries; }
    QVector<SavedDevice> &entries() { return m_entries; }

private:
    QVector<SavedDevice> m_entries;
};
