#include "device/uiwaitfeedback.h"

#include "platform/uioutsidetext.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The widest the panel's first line grows; a longer line ends in "…".
constexpr int subjectMaxWidth = 480;
} // namespace

QSize WaitPanel::fittedSize(const QWidget &panel, int maxWidth)
{
    const int width = qMin(qMax(panel.sizeHint().width(), 320), maxWidth);
    return QSize(width, panel.hasHeightForWidth() ? panel.heightForWidth(width) : panel.sizeHint().height());
}

WaitPanel::WaitPanel(const QString &subject, const QString &step, QWidget *parent)
    : QFrame(parent)
    , m_subject(new QLabel(this))
    , m_step(new QLabel(this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("waitPanel"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    const QString waitingFor = tr("Waiting for %1").arg(subject);
    m_subject->setObjectName(QStringLiteral("lblWaitSubject"));
    QFont bold = m_subject->font();
    bold.setBold(true);
    m_subject->setFont(bold);
    // The controller's name came with its discovery reply: one line, as wide
    // as it needs up to a bound, elided beyond.
    OutsideText::setText(*m_subject, waitingFor);
    m_subject->setMinimumWidth(qMin(m_subject->fontMetrics().horizontalAdvance(waitingFor), subjectMaxWidth));

    m_step->setObjectName(QStringLiteral("lblWaitStep"));
    m_step->setTextFormat(Qt::PlainText);
    m_step->setWordWrap(true);
    m_step->setText(tr("%1…").arg(step));

    m_cancel->setObjectName(QStringLiteral("cmdWaitCancel"));
    m_cancel->setAccessibleName(m_cancel->text());
    m_cancel->setAccessibleDescription(tr("Stops waiting for %1").arg(subject));
    m_cancel->setAutoDefault(true);
    m_cancel->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &WaitPanel::cancelRequested);

    setAccessibleName(waitingFor);
    setAccessibleDescription(step);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(m_subject);
    layout->addWidget(m_step);
    layout->addLayout(buttons);
}

void WaitPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit cancelRequested();
        return;
    }
    QFrame::keyPressEvent(event);
}

void WaitPanel::closeEvent(QCloseEvent *event)
{
    // Closing the panel's own window is its Cancel; the panel goes when the
    // request has ended.
    event->ignore();
    emit cancelRequested();
}
