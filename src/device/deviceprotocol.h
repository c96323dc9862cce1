#pragma once

#include <QString>

struct DeviceSession;

// The URL and reply conventions shared by every request to a controller.
//
// Query values go into the URL exactly as typed; nothing here escapes them.
// The HTTP layer escapes what a request line cannot carry (a blank).
namespace DeviceProtocol {

// The configuration resource of every controller.
inline const QString configResource = QStringLiteral("ergetcfg.cgi");
// The login name is always this literal.
inline const QString loginUser = QStringLiteral("admin");

// "http://" + address + ":" + port + "/" + resource.
QString resourceUrl(const QString &deviceIp, qint32 devicePort, const QString &resource);

// Sets session.baseUrl to the configuration resource of the selected
// controller and gives it.
QString buildBaseUrl(DeviceSession &session);

// "?lu=admin&lp=" + password; an empty password is sent as one blank, as the
// controllers expect on the configuration resource.
QString loginQuery(const QString &password);

// baseUrl + loginQuery(password).
QString loginUrl(const DeviceSession &session);

// The value of one record of a reply ("key:value<br>"). The key (colon
// included) is searched from the start of the text, case-sensitive; the value
// runs to the next "<br>", or to the end of the text when there is none, and
// is trimmed of blanks. A missing key gives an empty value.
QString recordValue(const QString &reply, const QString &key);

// A reply that is empty or blanks only: the controller did not answer.
bool isNoResponse(const QString &reply);

// The login was accepted: the "ur:" record reads exactly "admin".
bool loginAccepted(const QString &reply);

} // namespace DeviceProtocol
