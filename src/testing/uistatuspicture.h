#pragma once

#include <QWidget>

// A small drawn picture of what the controller reports: busy with a cycle
// (an hourglass), rain input wet (rain drops) or dry (a sun). Drawn, no image
// files.
class StatusPicture : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Busy, Wet, Dry };

    explicit StatusPicture(QWidget *parent = nullptr);

    void setKind(Kind kind);
    Kind kind() const;

    QSize sizeHint() const override { return QSize(48, 48); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Kind::Busy;
};
