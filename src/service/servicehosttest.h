#pragma once

#include <QString>
#include <QStringList>

struct ConfigSnapshot;

// The rules of the scheduling host test that need no window. Both requests
// go from this tool straight to the scheduling host; the values tested are
// those read from the controller, not what the configuration window shows.
namespace ServiceHostTest {

inline const QString resource = QStringLiteral("tchek.php");

// The warnings that "Test Host Access" shows, in order, before it opens the
// test window (which it opens in every case): the host box differs from the
// host read from the controller (trimmed, case ignored); the host box,
// trimmed, is shorter than 6 characters; the controller resolved no address
// for its host.
QStringList hostWarnings(const QString &hostBox, const ConfigSnapshot &snapshot);

// Test 1: "http://" + host + "/tchek.php", the host as stored.
QString accessUrl(const QString &host);
// Test 2: the same with "?a=" + account + "&n=" + device name. The two
// values are percent-encoded (every character but letters, digits and
// "-._~"), so that a blank, "&" or "#" in a name stays inside its value.
QString accountUrl(const QString &host, const QString &account, const QString &deviceName);

// The checks before Test 2 sends anything: the message that stops it, or an
// empty text. An empty device name comes first; the account number must be
// exactly 10 characters.
QString accountTestRefusal(const QString &account, const QString &deviceName);

// The verdicts, by markers searched case-sensitively anywhere in the reply.
bool accessPassed(const QString &reply);
bool accountPassed(const QString &reply);

} // namespace ServiceHostTest
