#pragma once

#include <QString>

// Asks the user for a file or a folder. The Qt implementation shows the
// desktop's file dialogs over the active window; tests answer from a script
// and record what was asked. Every question gives an empty text when the
// user cancelled it.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // Where the user keeps documents: the system's documents folder, else the
    // home folder.
    virtual QString documentsFolder() const = 0;

    // A file to write, offered as suggestedPath (folder and name). The dialog
    // asks before an existing file is replaced.
    virtual QString saveFile(const QString &caption, const QString &suggestedPath, const QString &filter) = 0;

    // An existing file to read, starting in folder.
    virtual QString openFile(const QString &caption, const QString &folder, const QString &filter) = 0;

    // A folder, starting at folder.
    virtual QString chooseFolder(const QString &caption, const QString &folder) = 0;
};
