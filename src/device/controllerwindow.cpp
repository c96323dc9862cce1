#include "device/controllerwindow.h"

#include "state/devicesession.h"
#include "device/frmLogin.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uiaccessible.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QShortcut>
#include <utility>

// The client's initialiser uses m_sequence, which works because the header declares m_sequence
// before m_client. Members are initialised in declaration order, so swapping the two would read an
// unset pointer.
ControllerWindow::ControllerWindow(
    DeviceSession &session, const QString &defaultPassword, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_platform(platform)
    , m_session(session)
    , m_defaultPassword(defaultPassword)
    , m_sequence(new WindowSequence(*this, platform.newFetch()))
    , m_client(std::make_unique<ControllerClient>(m_sequence->fetch(), session,
          [this](QString url, QString step) { return request(std::move(url), std::move(step)); }))
{
    Accessible::setRole("ControllerWindow", QAccessible::Window);
    connect(m_sequence, &WindowSequence::ended, this, &ControllerWindow::sequenceEnded);
}

ControllerWindow::~ControllerWindow()
{
    // Before the window's parts go: a sequence suspended now never resumes.
    delete m_sequence;
    // Work of its own still out goes with the window (see PendingExchanges).
    m_ownPending.reset();
}

void ControllerWindow::closeOnEscape(QAbstractButton *cancel)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this, cancel] {
        if (m_sequence->panel()) {
            m_sequence->cancelWait();
            return;
        }
        if (cancel)
            cancel->click();
        else
            close();
    });
}

QCoro::Task<HttpFetch::Result> ControllerWindow::request(QString url, QString step)
{
    co_return co_await m_sequence->request(url, controllerLabel(m_session), step);
}

QString ControllerWindow::controllerLabel(const DeviceSession &session)
{
    // A name of blanks counts as missing, and the label is then the bare address. trimmed() serves
    // the test alone; the name is shown as stored.
    if (session.deviceName.trimmed().isEmpty())
        return session.deviceIp;
    return QStringLiteral("%1 (%2)").arg(session.deviceName, session.deviceIp);
}

QCoro::Task<LoginReply> ControllerWindow::logIn(LoginTexts texts)
{
    LoginReply login;
    if (!runLoginWindow(m_session, m_defaultPassword, m_platform, this)) {
        login.cancelled = true;
        closeAfterSequence();
        co_return login;
    }
    co_await waitForPending();
    login.login = co_await m_client->logIn(texts.step);
    switch (login.login.outcome) {
    case DeviceProtocol::LoginOutcome::TransportFailure:
        m_platform.prompt->message(texts.transportFailure(login.login.reply.result), Prompt::Exclamation);
        break;
    case DeviceProtocol::LoginOutcome::NoResponse:
        m_platform.prompt->message(texts.noResponse, Prompt::Exclamation);
        break;
    case DeviceProtocol::LoginOutcome::Refused:
        m_platform.prompt->message(texts.refused, Prompt::Exclamation);
        break;
    case DeviceProtocol::LoginOutcome::Accepted:
        co_return login;
    }
    // The three failed outcomes arrive here. While the sequence that awaits this login is running,
    // the close is put off, so the caller still gets the outcome.
    closeAfterSequence();
    co_return login;
}

void ControllerWindow::showOpened()
{
    show();
    emit opened();
}

namespace {
QCoro::Task<> actionSequence(std::function<void()> action)
{
    action();
    co_return;
}
} // namespace

bool ControllerWindow::runAction(std::function<void()> action)
{
    return run([action] { return actionSequence(action); });
}

void ControllerWindow::closeAfterSequence()
{
    if (!m_sequence->running()) {
        close();
        return;
    }
    m_closeAfterSequence = true;
}

void ControllerWindow::closeEvent(QCloseEvent *event)
{
    // An accepted close event would let Qt hide the window itself. Ignoring it leaves that to
    // hide() below, and close() returns false.
    event->ignore();
    m_closeAfterSequence = false;
    // Read before stop(), because closing() needs to know whether a sequence was cut off.
    const bool interrupted = m_sequence->running();
    m_sequence->stop();
    m_pendingStop = {};
    // The exchange empties m_stopBehind, so closing the window again later does not send the same
    // stop twice.
    const PendingExchanges::Work behind
        = PendingExchanges::chain(std::exchange(m_stopBehind, {}), closing(interrupted));
    // Off the screen first; what is left goes out behind it.
    hide();
    if (behind)
        pendingExchanges().add(m_session, inet().timeout(), controllerLabel(m_session), behind);
    emit closed();
}

PendingExchanges::Work ControllerWindow::closing(bool)
{
    return {};
}

PendingExchanges &ControllerWindow::pendingExchanges()
{
    if (m_pending)
        return *m_pending;
    if (!m_ownPending)
        m_ownPending = std::make_unique<PendingExchanges>(m_platform.newFetch);
    return *m_ownPending;
}

void ControllerWindow::runStop(WindowSequence::Sequence sequence, PendingExchanges::Work behind)
{
    // Both are stored before runNext(), which may start pendingStop() at once. A second call
    // before then replaces the first stop.
    m_pendingStop = std::move(sequence);
    m_stopBehind = std::move(behind);
    m_sequence->runNext([this] { return pendingStop(); });
}

QCoro::Task<> ControllerWindow::pendingStop()
{
    if (WindowSequence::Sequence stop = std::exchange(m_pendingStop, {})) {
        // If stop() throws, the reset after it is skipped and m_stopBehind is kept for
        // closeEvent() to send.
        co_await stop();
        // Answered (or failed) while the window was open: nothing is left to
        // send behind it.
        m_stopBehind = {};
    }
}

QCoro::Task<> ControllerWindow::waitForPending()
{
    PendingExchanges &pending = pendingExchanges();
    while (pending.pendingWith(m_session.deviceIp, m_session.devicePort))
        co_await pause(pendingPollMs);
}

void ControllerWindow::sequenceEnded()
{
    if (m_closeAfterSequence) {
        m_closeAfterSequence = false;
        close();
    }
}
