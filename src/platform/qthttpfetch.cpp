#include "platform/qthttpfetch.h"

#include "platform/wake.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

int errorNumber(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return HttpFetch::ConnectionRefusedError;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::NetworkSessionFailedError:
        return HttpFetch::HostUnreachableError;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::UnknownContentError:
        return HttpFetch::ConnectionClosedError;
    case QNetworkReply::TimeoutError:
        return HttpFetch::TimeoutError;
    case QNetworkReply::OperationCanceledError:
        return HttpFetch::CancelledError;
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return HttpFetch::InvalidUrlError;
    default:
        return HttpFetch::OtherError;
    }
}

// An HTTP error status (404, 500, ...) is an answer; a broken connection,
// even after the status line, is not.
bool isTransportFailure(QNetworkReply::NetworkError error, bool hasStatus)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (!hasStatus || error < QNetworkReply::ContentAccessDenied)
        return true;
    return error == QNetworkReply::ProtocolFailure || error == QNetworkReply::ProtocolUnknownError
        || error == QNetworkReply::ProtocolInvalidOperationError;
}

// The address of a URL as messages may show it: without the query, which
// carries the password, and without a user name and password of its own.
QString addressOnly(const QString &url)
{
    QString address = url.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    const int hostStart = address.indexOf(QLatin1String("//")) + 2;
    const int at = address.lastIndexOf(QLatin1Char('@'));
    if (hostStart >= 2 && at >= hostStart)
        address.remove(hostStart, at - hostStart + 1);
    return address;
}

// A transport's own words with any spelling of the URL in them replaced by
// its address.
QString withAddressOnly(QString text, const QString &url, const QUrl &target)
{
    const QString address = addressOnly(url);
    for (const QString &spelling :
        { url, target.toString(), target.toString(QUrl::FullyEncoded), target.toDisplayString() }) {
        if (!spelling.isEmpty() && spelling != address)
            text.replace(spelling, address);
    }
    return text;
}

} // namespace

QtHttpFetch::QtHttpFetch(int timeoutSeconds)
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_timer(std::make_unique<QTimer>())
    , m_timeoutSeconds(timeoutSeconds)
{
    m_manager->setProxy(QNetworkProxy::NoProxy);
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_manager.get(), [this] {
        if (!m_reply || m_reply->isFinished())
            return;
        m_timedOut = true;
        m_reply->abort();
    });
}

QtHttpFetch::~QtHttpFetch()
{
    // The caller of a fetch under way gets the cancellation now, while every
    // part of this is still in place.
    if (m_reply) {
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        if (m_busy && !m_reply->isFinished())
            m_cancelled = true;
        m_reply->abort();
    }
    if (Wake *finished = std::exchange(m_finished, nullptr))
        finished->fireNow();
}

void QtHttpFetch::setTimeout(int seconds)
{
    m_timeoutSeconds = seconds;
}

void QtHttpFetch::cancel()
{
    if (m_reply && m_busy && !m_reply->isFinished()) {
        m_cancelled = true;
        m_reply->abort();
    }
}

void QtHttpFetch::abandonIfTooLarge()
{
    if (m_tooLarge || m_timedOut || m_cancelled || !m_reply)
        return;
    const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (m_body.size() > maxBodyBytes || (declared.isValid() && declared.toLongLong() > maxBodyBytes)) {
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }
}

void QtHttpFetch::takeBody()
{
    // The body is taken as it arrives so that the reply never holds more
    // than one chunk; a body over the bound is abandoned at once.
    if (m_tooLarge || !m_reply || !m_reply->isOpen())
        return;
    m_body += m_reply->read(maxBodyBytes + 1 - m_body.size());
    abandonIfTooLarge();
}

QCoro::Task<HttpFetch::Result> QtHttpFetch::fetch(QString url)
{
    Result result;
    if (m_busy) {
        // One request at a time per instance: a second one is refused, never
        // run beside the first.
        result.error = OtherError;
        result.errorText = QCoreApplication::translate("HttpFetch", "Another request is under way");
        co_return result;
    }
    const QUrl target(url, QUrl::TolerantMode);
    if (!target.isValid() || target.host().isEmpty()
        || (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https"))) {
        result.error = InvalidUrlError;
        result.errorText = QCoreApplication::translate("HttpFetch", "Invalid address: ") + addressOnly(url);
        co_return result;
    }

    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    m_busy = true;
    m_cancelled = false;
    m_timedOut = false;
    m_tooLarge = false;
    m_body.clear();
    QNetworkReply *reply = m_manager->get(request);
    m_reply = reply;
    Wake finished;
    m_finished = &finished;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { abandonIfTooLarge(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { takeBody(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] {
        m_timer->stop();
        if (m_finished)
            m_finished->fire(m_manager.get());
    });
    m_timer->start(qMax(1, m_timeoutSeconds) * 1000);
    if (!reply->isFinished())
        co_await finished.wait();
    // Resumed by the manager: this instance is still alive here.
    m_finished = nullptr;
    m_timer->stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    takeBody();
    if (m_tooLarge) {
        result.error = ReplyTooLargeError;
        result.errorText
            = QCoreApplication::translate("HttpFetch", "The reply is longer than %1 bytes").arg(maxBodyBytes);
    } else if (m_timedOut) {
        result = HttpFetch::timedOut();
    } else if (m_cancelled) {
        result.error = CancelledError;
        result.errorText = QCoreApplication::translate("HttpFetch", "The request was cancelled");
    } else if (!isTransportFailure(reply->error(), status.isValid())) {
        // Any HTTP status is an answer; its body goes to the caller as is.
        result.ok = true;
        result.body = QString::fromLatin1(m_body);
    } else {
        result.error = errorNumber(reply->error());
        result.errorText = withAddressOnly(reply->errorString(), url, target);
    }
    reply->disconnect();
    reply->deleteLater();
    m_reply = nullptr;
    m_body.clear();
    m_busy = false;
    co_return result;
}
