#pragma once

#include "device/devicerecordset.h"
#include "platform/httpoutcome.h"

#include <QString>

struct DeviceSession;

// The URL and reply conventions shared by every request to a controller.
//
// Every value the tool puts into a query goes through queryValue(), which
// escapes only the characters that would change the request; a value made of
// letters, digits and the usual punctuation goes out exactly as typed. The
// HTTP layer escapes what a request line cannot carry (a blank).
namespace DeviceProtocol {

// The value as it is to stand in a query: "&", "#", "%", "+", "=", "?",
// control characters and every non-ASCII character (as its UTF-8 bytes) are
// percent-encoded; everything else, blanks included, is left as it is.
QString queryValue(const QString &value);

// The configuration resource of every controller.
inline const QString configResource = QStringLiteral("ergetcfg.cgi");
// The login name is always this literal.
inline const QString loginUser = QStringLiteral("admin");

// "http://" + address + ":" + port + "/" + resource.
QString resourceUrl(const QString &deviceIp, qint32 devicePort, const QString &resource);

// Sets session.baseUrl to the configuration resource of the selected
// controller and gives it.
QString buildBaseUrl(DeviceSession &session);

// How an empty password stands in the credentials.
enum class EmptyPassword {
    Blank, // one blank: the configuration resource expects it
    Empty, // nothing: the command resources expect it
};

// "?lu=admin&lp=" + password (through queryValue): the credentials that
// every request which logs in starts its query with.
QString credentials(const QString &password, EmptyPassword empty);

// credentials() on the configuration resource: an empty password is sent
// as one blank.
QString loginQuery(const QString &password);

// baseUrl + loginQuery(password).
QString loginUrl(const DeviceSession &session);
// baseUrl + "?m=o": ends the controller's configuration session.
QString logoutUrl(const DeviceSession &session);
// baseUrl + "?m=r": restarts the controller.
QString restartUrl(const DeviceSession &session);
// "http://" + address + ":" + port + "/" + resource + credentials(password,
// EmptyPassword::Empty): the start of every command request.
QString commandUrl(const DeviceSession &session, const QString &resource);

// The value of one record of a reply ("key:value<br>") read on its own, by
// the rules of DeviceRecordSet: the key (two characters and the colon) is
// searched from the start of the text, case-sensitive; the value runs to the
// next "<br>", or to the end of the text when there is none, and is trimmed
// of blanks. A missing key gives an empty value. A reply that is read for
// more than one record is read into a DeviceRecordSet once.
QString recordValue(const QString &reply, const QString &key);

// A reply that is empty or blanks only: the controller did not answer.
bool isNoResponse(const QString &reply);

// The login was accepted: the "ur:" record reads exactly "admin".
bool loginAccepted(const DeviceRecordSet &reply);

// A request failed in transport: any failure but a time-out. A time-out
// leaves the reply empty and is judged by the reply.
bool isTransportFailure(const HttpOutcome::Result &result);

// How a login request ended. Each window maps the outcome to its own texts.
enum class LoginOutcome {
    TransportFailure, // no connection (refused, unreachable, reset, ...)
    NoResponse, // a time-out, or an empty or blank reply
    Refused, // the controller answered, but not with the "admin" record
    Accepted,
};

// The outcome of a login from the fetch result and the reply's records.
LoginOutcome classifyLogin(const HttpOutcome::Result &result, const DeviceRecordSet &reply);

} // namespace DeviceProtocol
