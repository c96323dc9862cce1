/*
 * Plays the scheduling host over one HTTP endpoint. Each request is logged first, then checked for
 * method and path, and a request for the test page gets a 200 whose body tells whether the account
 * and name are known. Requests the endpoint refuses itself reach the same log through its rejected
 * signal.
 */
#include "schedulinghost.h"

#include "httpendpoint.h"
#include "requestlog.h"
#include "simcontroller.h"
#include "simquery.h"

namespace {
const QString logName = QStringLiteral("schedulingHost");
}

SchedulingHost::SchedulingHost(const SchedulingHostConfig &config, const QList<SimController *> &controllers,
                               RequestLog *log, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_controllers(controllers)
    , m_log(log)
{
}

bool SchedulingHost::start(QString *error)
{
    m_endpoint = new HttpEndpoint(this);
    if (!m_endpoint->listen(m_config.address, m_config.port, error))
        return false;
    connect(m_endpoint, &HttpEndpoint::request, this, &SchedulingHost::onRequest);
    connect(m_endpoint, &HttpEndpoint::rejected, this,
            [this](const QString &source, const QByteArray &target) { m_log->http(logName, source, target); });
    return true;
}

bool SchedulingHost::knows(const QString &account, const QString &name) const
{
    // An absent or empty "a" or "n" matches nothing, even if a controller has an empty account.
    if (account.isEmpty() || name.isEmpty())
        return false;
    // A configured list replaces the controllers entirely, even when it is empty.
    if (m_config.accountsGiven) {
        for (const AccountEntry &e : m_config.accounts) {
            if (e.account == account && e.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    for (const SimController *c : m_controllers) {
        // Reads the controller's state at each request, so the answer follows its current account.
        // The account must match exactly, the name in any letter case.
        if (c->state().account() == account && c->name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void SchedulingHost::onRequest(HttpExchange *exchange)
{
    m_log->http(logName, exchange->source(), exchange->target());
    if (exchange->method() != "GET" && exchange->method() != "HEAD") {
        exchange->reply(405, "<html><body>Only GET here.</body></html>");
        return;
    }
    if (exchange->path() != "/tchek.php") {
        exchange->reply(404, "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>");
        return;
    }
    const SimQuery q = SimQuery::parse(exchange->rawQuery());
    QByteArray body = "<html><body>>>device test: OK<br>";
    // A malformed query still gets the 200 page, just without this line.
    if (q.problem().isEmpty() && knows(QString::fromLatin1(q.value("a")), QString::fromLatin1(q.value("n"))))
        body += ">>a:yak<br>";
    body += "</body></html>";
    exchange->reply(200, body);
}
