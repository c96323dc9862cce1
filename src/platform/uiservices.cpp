/*
 * Carries out the program's requests to the desktop with Qt's own dialogs and services: questions,
 * modal dialogs, links, screen sizes and file choices. The calls that show a dialog return only
 * when the user has finished with it, and events go on being handled meanwhile. Calls that find no
 * screen or no documents folder fall back to a usable value, so callers need no case of their own
 * for that.
 */
#include "platform/uiservices.h"

#include <QDesktopServices>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

Prompt::Answer UiPrompt::show(const QString &text, Icon icon, Buttons buttons, const QString &title,
                              const QString &informative)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    if (!informative.isEmpty())
        box.setInformativeText(informative);
    switch (icon) {
    case Information: box.setIcon(QMessageBox::Information); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Stop: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    // The box is left without an icon, as QMessageBox starts.
    case NoIcon: break;
    }
    switch (buttons) {
    case Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Ok shares the default branch with whatever else exec() may return. A box with only an Ok
    // button also ends there when it is closed with Escape.
    switch (box.exec()) {
    case QMessageBox::Cancel: return AnswerCancel;
    case QMessageBox::Yes: return AnswerYes;
    case QMessageBox::No: return AnswerNo;
    default: return AnswerOk;
    }
}

// Blocks in a nested event loop and gives back the dialog's result code, which callers compare
// with QDialog::Accepted.
int UiModalRunner::run(QDialog &dialog)
{
    return dialog.exec();
}

bool UiShell::openUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

QSize UiScreen::size() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen a size of 1024 by 768 is assumed, so that callers never compute with
    // an empty one.
    return screen ? screen->size() : QSize(1024, 768);
}

QRect UiScreen::availableArea() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The available geometry leaves out the room taken by panels and docks, and need not start at
    // 0, 0.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString UiFileChooser::documentsFolder() const
{
    return userDocumentsFolder();
}

QString UiFileChooser::userDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that was never created, so its existence is checked
    // before it is offered.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QString UiFileChooser::saveFile(const QString &caption, const QString &suggestedPath, const QString &filter)
{
    // Cancelling gives an empty string, here and in the two functions below. The active window
    // becomes the dialog's owner; without one the dialog stands alone.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedPath, filter);
}

QString UiFileChooser::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString UiFileChooser::chooseFolder(const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
}
