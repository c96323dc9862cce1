#pragma once

#include <QProgressDialog>
#include <QStringList>

// The note shown while the program waits, as it ends, for the requests that
// closed controller windows still send: whom it waits for, a busy bar, and
// Quit Now (or Escape, or the close box), which ends the wait. It is not
// modal: a program told to end from outside dismisses modal boxes, and this
// one is to stay up while it waits.
class QuitWaitNote : public QProgressDialog
{
    Q_OBJECT

public:
    explicit QuitWaitNote(QWidget *parent = nullptr);

    // The controllers still waited for, as "Garden (198.18.0.11)".
    void setControllers(const QStringList &controllers);
};
