#pragma once

#include <QWidget>

// The state indicator of one relay: a circle with a dark green outline,
// filled bright green when the relay is on, with a small white highlight in
// its upper left. Drawn, no image files.
class RelayIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool filled READ isFilled WRITE setFilled)

public:
    explicit RelayIndicator(QWidget *parent = nullptr);

    bool isFilled() const { return m_filled; }
    void setFilled(bool filled);

    QSize sizeHint() const override { return QSize(32, 32); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_filled = false;
};
