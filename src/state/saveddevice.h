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

// Entries are numbered from 1, as the windows that use them count; entries()
// holds entry n at index n - 1.
class SavedDeviceTable
{
public:
    int count() const { return int(m_entries.size()); }
    SavedDevice &at(int position) { return m_entries[position - 1]; }
    const SavedDevice &at(int position) const { return m_entries[position - 1]; }
    // Appends and gives the new entry's position.
    int append(const SavedDevice &entry)
    {
        m_entries.append(entry);
        return count();
    }
    void clear() { m_entries.clear(); }
    const QVector<SavedDevice> &entries() const { return m_entries; }
    QVector<SavedDevice> &entries() { return m_entries; }

private:
    QVector<SavedDevice> m_entries;
};
