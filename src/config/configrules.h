#pragma once

#include "state/configsnapshot.h"
#include "state/operatingmode.h"
#include "device/devicerecordset.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

struct DeviceSession;

// The rules of the configuration window that need no window: taking the
// configuration reply apart, checking the edited fields, and working out which
// requests an update sends.
namespace ConfigRules {

// The integer value of a number field of a reply: leading blanks skipped,
// the longest leading run of digits, 0 when there is none; kept to 16 bits.
qint16 integerValue(const QString &text);

// "10.0.0.7" -> 10, 0, 0, 7. The first three numbers each end at the next
// "."; where no "." is left, that number keeps the value it had in parts.
// The last number is the rest of the text.
void splitDottedQuad(const QString &text, ConfigSnapshot::Octets &parts);
ConfigSnapshot::Octets splitDottedQuad(const QString &text);

// "0.4.163.1.2.255" -> "0", "4", "A3", "1", "2", "FF": six parts taken as
// splitDottedQuad takes four, each as upper-case hexadecimal without leading
// zeros.
std::array<QString, 6> splitMacText(const QString &text);
// Two digits per part joined by ":", "00:04:A3:01:02:FF".
QString macDisplayText(const std::array<QString, 6> &parts);

// Bit 0 of the DHCP flags word.
bool dhcpActive(qint16 flags);

// Operating mode: the letters L, P, S.
// From the "om:" value (a character code) to the mode; nothing for none.
std::optional<OperatingMode> modeFromCode(const QString &omValue);
QString modeLetter(OperatingMode mode);
// From the letter to the mode; nothing for any other text.
std::optional<OperatingMode> modeFromLetter(const QString &letter);

// The boxes that the window had to cut when it filled them from the
// controller's reply (the controller holds more than a box can show), each
// with the text it showed then. While a box still shows exactly that text the
// user has not changed it, and its item counts as unchanged: a value cut by
// the window is never sent.
struct CutBoxes
{
    std::optional<QString> name;
    std::optional<QString> port;
    std::optional<QString> host;
    std::optional<QString> account;
    std::array<std::optional<QString>, 4> ip;
    std::array<std::optional<QString>, 4> mask;
    std::array<std::optional<QString>, 4> gateway;
    std::array<std::optional<QString>, 4> dns;
};

// The text a box of maxLength characters shows for value, and, when it had to
// cut the value, that text as the cut mark.
QString boxText(const QString &value, int maxLength, std::optional<QString> *cut);

// The edited fields of the configuration window, as typed.
struct ConfigForm
{
    QString name; // txtdname
    QString port; // txthport
    QString host; // txthost
    QString account; // txtaccount
    std::optional<OperatingMode> mode; // optOpMode, nothing when none is selected
    bool dhcp = false; // chkdhcp
    std::array<QString, 4> ip; // txtipaddress
    std::array<QString, 4> mask; // txtnm
    std::array<QString, 4> gateway; // txtgw
    std::array<QString, 4> dns; // txtdns
    CutBoxes cut; // boxes cut on filling
};

// The lengths of the window's boxes.
struct BoxLengths
{
    int name = 14;
    int port = 5;
    int host = 24;
    int account = 10;
    int octet = 3;
};

// The snapshot the window keeps, from the records of a configuration reply.
ConfigSnapshot readConfiguration(const DeviceRecordSet &reply);

// The window's fields as they show the snapshot right after filling, with
// the boxes that had to be cut marked.
ConfigForm shownForm(const ConfigSnapshot &snapshot, const BoxLengths &lengths = BoxLengths());

// The checks of "Update Device ", in order: the message of the first one that
// fails and the box it is about (for an address, which of its four boxes), so
// the window can put the focus there. An empty message when every field passes.
struct Refusal
{
    enum Field { None, Name, Port, Ip, Mask, Gateway, Dns };
    QString message;
    Field field = None;
    int part = -1; // 0..3 for an address group
};
Refusal check(const ConfigForm &form);

// The message of check().
QString validate(const ConfigForm &form);

// The numeric value of an octet box (leading number, 0 when none), kept to
// 16 bits.
qint16 octetValue(const QString &box);

// One request of an update, in the order the update sends them.
struct UpdateStep
{
    enum Kind { Name, Host, Account, Mode, Addresses, Port, Dhcp };
    Kind kind;
    QString query; // after baseUrl, starting with "?"
    bool restart; // the controller must restart to use it
};

// Compares the window with what was read and gives the requests for the
// items that changed. deviceName is the name as listed. A box cut on filling
// and not edited since counts as unchanged. Every value typed by the user
// goes into its query through DeviceProtocol::queryValue().
QList<UpdateStep> planUpdate(const ConfigForm &form, const ConfigSnapshot &snapshot, const QString &deviceName);

// What a sent step changes in the kept state: the snapshot (account, mode,
// address octets, DHCP flags) and, for the name, the session's device name.
void applyUpdateStep(const UpdateStep &step, const ConfigForm &form, ConfigSnapshot &snapshot,
                     DeviceSession &session);

} // namespace ConfigRules
