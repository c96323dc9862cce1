#pragma once

#include <QString>
#include <array>

struct DeviceSession;

// The rules of the direct relay test: switching the controller's eight relays
// one by one through "direct.cgi" and reading back their states, the rain
// input and whether a cycle is running. No widgets: the window reads its
// options, asks these rules what to send and how to show the reply.
namespace DirectRelay {

inline constexpr int relayCount = 8;
// One flag per relay, relay 1 first.
using RelayFlags = std::array<bool, relayCount>;

inline const QString resource = QStringLiteral("direct.cgi");

// Request time-outs in seconds: the login and the support probe run with the
// window's initial time-out; a switch request has 12 s and leaves 30 s in
// force after it; a status request has 15 s.
inline constexpr int probeTimeout = 60;
inline constexpr int updateTimeout = 12;
inline constexpr int afterUpdateTimeout = 30;
inline constexpr int statusTimeout = 15;

// The "&xd=" value: eight one-character fields joined by ":", relay 1 first.
// "1" switches a relay on, "0" off, "-" leaves it as it is.
//
// Every field "-": reads the states without changing any.
QString statusString();
// "1" for every relay whose ON option is selected, "0" for every other.
QString switchString(const RelayFlags &onSelected);
// True when the text follows the grammar above exactly.
bool isRelayString(const QString &text);

// "http://" + address + ":" + port + "/direct.cgi?lu=admin&lp=" + password
// (through DeviceProtocol::queryValue, empty stays empty) + "&xd=" + relays.
QString requestUrl(const DeviceSession &session, const QString &relayString);

// A support probe reply from firmware without direct mode: its error page
// says "not found", in any letter case.
bool lacksDirectMode(const QString &reply);

// The three records of a reply as the window reads them. The reply is taken
// in lower case; each key is found at its first occurrence from the start of
// the text, and its value starts four characters after the start of the key
// (the key and one separator): 2 characters for "os:", 1 for "rn:", 8 for
// "rs:", fewer when the text ends sooner.
struct Reply
{
    bool hasStatus = false;
    QString status; // "os:"
    bool hasRain = false;
    QString rain; // "rn:"
    bool hasStates = false;
    QString states; // "rs:"
};
Reply readReply(const QString &text);

// A relay character means "on" when its numeric value is not 0 ("1" to
// "9"); anything else, "0", "-", a letter or a missing character, means off.
bool relayOn(const QString &states, int relay);

// What statusUpdate shows for a reply. The busy picture is hidden first in
// every case.
struct Display
{
    enum class Rain { Unchanged, Dry, Wet };

    // "os:" is "bz" or "wt": only the busy picture shows; the rain pictures
    // are hidden and the relay display keeps its states.
    bool busy = false;
    // "rn:" "0" shows dry, "1" wet; anything else (or no record) changes nothing.
    Rain rain = Rain::Unchanged;
    // "rs:" present: the relays shown on (filled, ON option) and off
    // (outlined, OFF option). Absent: the display keeps its states.
    bool showsStates = false;
    RelayFlags on {};
};
Display statusUpdate(const QString &pageStr);

// The close of the window: relay 8 down to relay 1, every relay whose ON
// option is selected when its turn comes is cleared and switched off, each
// followed by a status request (whose reply may change the options of the
// relays still to come). Hand next() the options as they stand now.
class ClosingSequence
{
public:
    // The next relay (0 for relay 1) to switch off, or -1 when done.
    int next(const RelayFlags &onSelected);

private:
    int m_relay = relayCount - 1;
};

} // namespace DirectRelay
