#pragma once

#include <QString>

class DeviceRecordSet;
struct DeviceSession;
class SavedDeviceTable;

// The rules of the password change that need no window: the new password
// the user typed twice, the request that sets it, and what the settings file
// keeps afterwards.
namespace PasswordChange {

// A password is 1 to 8 letters (A to Z, either case) and digits; it is sent
// and stored in lower case.
inline constexpr int maxLength = 8;

// What the OK button of the change-password window makes of the two boxes,
// checked in this order: box 0 blank -> PasswordMessages::empty; box 0,
// trimmed, longer than maxLength or holding anything but letters and digits
// -> notAlphanumeric; the two boxes not equal exactly as typed -> notEqual.
// Otherwise accepted, with the new password trimmed and lower-cased.
struct Entry
{
    bool accepted = false;
    QString message; // the refusal, empty when accepted
    QString newPassword;
};
Entry checkEntry(const QString &box0, const QString &box1);

// The change is sent only when the window was confirmed and the new
// password differs from the current one (both trimmed, case ignored).
bool changeWanted(const DeviceSession &session);

// "?lu=admin&lp=" + current password (one blank when empty) + "&lb=" + new
// password, each value through DeviceProtocol::queryValue.
QString changeQuery(const QString &password, const QString &newPassword);

// What the controller's reply to the change request means.
enum class Outcome { Accepted, Refused, Failed };
// transportOk false: the fetch failed (any error number, the time-out
// included). Otherwise the change was accepted when "ur:" reads "admin".
Outcome outcome(bool transportOk, const DeviceRecordSet &reply);

// After an accepted change: the session's password becomes the new one
// (newPassword is emptied), and the settings table's entry for the
// controller (by name and type) gets it, a new entry being appended when
// there is none.
void applyAccepted(DeviceSession &session, SavedDeviceTable &table);

} // namespace PasswordChange
