#pragma once

#include "platform/httpfetch.h"

#include <QFrame>
#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;

// The panel a waiting window shows: whom it waits for, for what, and Cancel.
// Embedded in the waiting window, or a small window of its own when the
// waiting window is not on screen yet. Escape is its Cancel.
class WaitPanel : public QFrame
{
    Q_OBJECT

public:
    WaitPanel(const QString &subject, const QString &step, QWidget *parent);

    QPushButton *cancelButton() const { return m_cancel; }

signals:
    void cancelRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_subject;
    QLabel *m_step;
    QPushButton *m_cancel;
};

// Lives for the length of one request (one around every fetch() of a window).
//
// While it lives, user input (keys, clicks, the wheel, a close from the
// window manager) is dropped, not queued: nothing the user did during the
// wait acts afterwards. Only the wait panel takes input. Painting, timers and
// the network go on.
//
// When the request has taken longer than delayMs the panel appears: over the
// waiting window when that is visible, otherwise centred over the active
// window. Its Cancel abandons the request through fetch.cancel(); the fetch
// then returns at once and result() turns its failure into the one a
// time-out gives, so callers follow their own time-out rule.
//
// subject names whom the request goes to, step what it is for; both are
// shown as plain text. Neither may hold the URL (it carries the password).
class WaitFeedback : public QObject
{
    Q_OBJECT

public:
    static constexpr int delayMs = 1000;

    WaitFeedback(QWidget *window, HttpFetch &fetch, const QString &subject, const QString &step);
    ~WaitFeedback() override;
    WaitFeedback(const WaitFeedback &) = delete;
    WaitFeedback &operator=(const WaitFeedback &) = delete;

    // True once the user pressed Cancel.
    bool cancelled() const { return m_cancelled; }
    // The fetch's result, or the time-out's when a cancelled request failed.
    HttpFetch::Result result(const HttpFetch::Result &fetched) const;

    // Runs one fetch with the busy pointer and this feedback around it.
    static HttpFetch::Result fetch(
        QWidget *window, HttpFetch &fetch, const QString &url, const QString &subject, const QString &step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPanel();
    void placePanel();
    void cancel();

    QPointer<QWidget> m_window;
    HttpFetch &m_fetch;
    QString m_subject;
    QString m_step;
    QTimer m_delay;
    QPointer<WaitPanel> m_panel;
    QPointer<QWidget> m_focusBefore;
    QList<QPointer<QWidget>> m_blocked; // the windows open when the wait began
    bool m_cancelled = false;
};
