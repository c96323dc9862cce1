#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The panel a waiting window shows: whom it waits for, for what, and Cancel.
// Embedded in the waiting window, or a small window of its own when the
// waiting window is not on screen yet. Escape is its Cancel. WindowSequence
// shows it.
class WaitPanel : public QFrame
{
    Q_OBJECT

public:
    WaitPanel(const QString &subject, const QString &step, QWidget *parent);

    QPushButton *cancelButton() const { return m_cancel; }

    // As wide as the panel's text needs, so that the controller's name and
    // address keep to one line, at least 320 and at most maxWidth; as high as
    // that width needs.
    static QSize fittedSize(const QWidget &panel, int maxWidth);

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
