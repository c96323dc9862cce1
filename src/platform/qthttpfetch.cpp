#include "platform/qthttpfetch.h"

#include <QCoreApplication>
#include <QEventLoop>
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
    , m_timeoutSeconds(timeoutSeconds)
{
    m_manager->setProxy(QNetworkProxy::NoProxy);
}

QtHttpFetch::~QtHttpFetch()
{
    cancel();
}

void QtHttpFetch::setTimeout(int seconds)
{
    m_timeoutSeconds = seconds;
}

void QtHttpFetch::cancel()
{
    if (m_reply && m_busy) {
        m_cancelled = true;
        m_reply->abort();
    }
}

HttpFetch::Result QtHttpFetch::fetch(const QString &url)
{
    Result result;
    if (m_busy) {
        // One request at a time: a nested call (a timer tick during a
        // request) is refused, never run inside the first one.
        result.error = OtherError;
        result.errorText = QCoreApplication::translate("HttpFetch", "Another request is under way");
        return result;
    }
    const QUrl target(url, QUrl::TolerantMode);
    if (!target.isValid() || target.host().isEmpty()
        || (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https"))) {
        result.error = InvalidUrlError;
        result.errorText = QCoreApplication::translate("HttpFetch", "Invalid address: ") + addressOnly(url);
        return result;
    }

    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    m_busy = true;
    m_cancelled = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    QByteArray body;
    QNetworkReply *reply = m_manager->get(request);
    m_reply = reply;
    // The body is taken as it arrives so that the reply never holds more than
    // one chunk; a body over the bound is abandoned at once.
    const auto abandonIfTooLarge = [&] {
        if (tooLarge || timedOut || m_cancelled)
            return;
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (body.size() > maxBodyBytes || (declared.isValid() && declared.toLongLong() > maxBodyBytes)) {
            tooLarge = true;
            body.clear();
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, abandonIfTooLarge);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (tooLarge || !reply->isOpen())
            return;
        body += reply->read(maxBodyBytes + 1 - body.size());
        abandonIfTooLarge();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    timer.start(qMax(1, m_timeoutSeconds) * 1000);
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!tooLarge && reply->isOpen()) {
        body += reply->read(maxBodyBytes + 1 - body.size());
        abandonIfTooLarge();
    }
    if (tooLarge) {
        result.error = ReplyTooLargeError;
        result.errorText
            = QCoreApplication::translate("HttpFetch", "The reply is longer than %1 bytes").arg(maxBodyBytes);
    } else if (timedOut) {
        result = HttpFetch::timedOut();
    } else if (m_cancelled) {
        result.error = CancelledError;
        result.errorText = QCoreApplication::translate("HttpFetch", "The request was cancelled");
    } else if (!isTransportFailure(reply->error(), status.isValid())) {
        // Any HTTP status is an answer; its body goes to the caller as is.
        result.ok = true;
        result.body = QString::fromLatin1(body);
    } else {
        result.error = errorNumber(reply->error());
        result.errorText = withAddressOnly(reply->errorString(), url, target);
    }
    reply->deleteLater();
    m_reply = nullptr;
    m_busy = false;
    return result;
}
