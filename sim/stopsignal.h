#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a call of QCoreApplication::quit() on the
// event loop: the handler only writes a byte into a socket pair.
class StopSignal : public QObject
{
    Q_OBJECT
public:
    explicit StopSignal(QObject *parent = nullptr);
    // False when the socket pair or the handlers could not be set up.
    bool install();

private:
    QSocketNotifier *m_notifier = nullptr;
};
