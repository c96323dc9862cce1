/*
 * Declares the desktop implementations of the program's service interfaces, so that callers
 * holding only the interface reach Qt's dialogs, screen and link handling. The classes add no data
 * members of their own.
 */
#pragma once

#include "platform/filechooser.h"
#include "platform/modalrunner.h"
#include "platform/prompt.h"
#include "platform/services.h"

class UiPrompt : public Prompt
{
public:
    // Blocks until the box is answered; an empty informative text is left out.
    Answer show(const QString &text, Icon icon, Buttons buttons, const QString &title,
                const QString &informative = QString()) override;
};

class UiModalRunner : public ModalRunner
{
public:
    int run(QDialog &dialog) override;
};

class UiShell : public Shell
{
public:
    bool openUrl(const QString &url) override;
};

class UiScreen : public Screen
{
public:
    // The whole primary screen, including what panels cover; use availableArea() to place windows.
    QSize size() const override;
    QRect availableArea() const override;
};

class UiFileChooser : public FileChooser
{
public:
    // The system's documents folder when it exists, else the home folder:
    // the dialogs and printing to a file start there.
    static QString userDocumentsFolder();

    QString documentsFolder() const override;
    // The three choosers return an empty string when the user cancels.
    QString saveFile(const QString &caption, const QString &suggestedPath, const QString &filter) override;
    QString openFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
};
