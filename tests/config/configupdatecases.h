/*
 * Supplies the rows of a data-driven test: each has an edit to make in the window, the failures to
 * script, and the requests, message and restart expected after the update. In these rows an update
 * logs in, sends queries for what changed, and ends either with ?m=o or, when a restart is due,
 * with ?m=r and a request without a query. The order within queries matters, and a test using the
 * rows must fetch the columns under the names and types given here.
 */
#pragma once

#include "config/configmessages.h"
#include "configfixture.h"

#include <QMap>
#include <QtTest>
#include <functional>

using Edit = std::function<void(QWidget &)>;
using Failures = QMap<QString, int>;
// Makes the function type known to Qt's meta-type system, through which test columns store their
// values.
Q_DECLARE_METATYPE(Edit)

// The update cases of the configuration window, shared by the window test
// (a scripted controller) and the lab test (the simulated one). queries are
// what follows the load's login, as queries on ergetcfg.cgi: the update's own
// login first. The lab test plays the rows marked lab; the others (scripted
// failures, a refusing controller, a new port) are the window test's alone.
inline void configUpdateCases()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Failures>("failures");
    QTest::addColumn<QString>("updateLogin");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("restarted");
    QTest::addColumn<bool>("lab");

    const QString login = QStringLiteral("?lu=admin&lp=qz");
    const Failures none;
    const QString complete = ConfigMessages::updateComplete();
    const QString reset = ConfigMessages::updateCompleteReset();

    QTest::newRow("nothing changed") << Edit([](QWidget &) {}) << none << QString()
                                     << QStringList{login, "?m=o"} << complete << false << true;
    // The listed name is Garden; blanks around it and a difference in case do not count as a
    // change, so no ?ld query is sent.
    QTest::newRow("name differs only in case")
        << Edit([](QWidget &w) { setText(w, "txtdname", " garden "); }) << none << QString()
        << QStringList{login, "?m=o"} << complete << false << false;
    QTest::newRow("account only") << Edit([](QWidget &w) { setText(w, "txtaccount", "42"); }) << none
                                  << QString() << QStringList{login, "?li=42", "?m=o"} << complete << false
                                  << true;
    // Mask and DNS travel together in a single query, one value per box.
    QTest::newRow("mask and dns")
        << Edit([](QWidget &w) {
               const QStringList mask{"255", "255", "255", "0"};
               const QStringList dns{"192", "168", "1", "1"};
               for (int i = 0; i < 4; ++i) {
                   setText(w, QStringLiteral("txtnm_%1").arg(i), mask[i]);
                   setText(w, QStringLiteral("txtdns_%1").arg(i), dns[i]);
               }
           })
        << none << QString()
        << QStringList{login, "?k0A=255&k0B=255&k0C=255&k0D=0&k57=192&k58=168&k59=1&k5A=1", "?m=r", ""} << reset
        << true << true;
    // Five boxes are edited, yet the query equals the one above: the untouched mask boxes are sent
    // with the values they were loaded with.
    QTest::newRow("mask and dns, changed boxes only")
        << Edit([](QWidget &w) {
               setText(w, "txtnm_2", "255");
               setText(w, "txtdns_0", "192");
               setText(w, "txtdns_1", "168");
               setText(w, "txtdns_2", "1");
               setText(w, "txtdns_3", "1");
           })
        << none << QString()
        << QStringList{login, "?k0A=255&k0B=255&k0C=255&k0D=0&k57=192&k58=168&k59=1&k5A=1", "?m=r", ""} << reset
        << true << false;
    // The queries follow a fixed order: name, mode, port, dhcp, then the restart.
    QTest::newRow("name, mode, port and dhcp")
        << Edit([](QWidget &w) {
               setText(w, "txtdname", "Orchard");
               click(w, "optOpMode_2");
               setText(w, "txthport", "8080");
               click(w, "chkdhcp");
           })
        << none << QString() << QStringList{login, "?ld=Orchard", "?k8F=83", "?lh=8080", "?k16=1", "?m=r", ""}
        << reset << true << false;
    // The port is still sent after the name has timed out, and a time-out on ?m=r itself still
    // counts as a completed restart.
    QTest::newRow("a time-out goes on")
        << Edit([](QWidget &w) {
               setText(w, "txtdname", "Orchard");
               setText(w, "txthport", "8080");
           })
        << Failures{{"?ld=Orchard", HttpFetch::TimeoutError}, {"?m=r", HttpFetch::TimeoutError}} << QString()
        << QStringList{login, "?ld=Orchard", "?lh=8080", "?m=r", ""} << reset << true << false;
    // The answer to the update's login is replaced, so the new name is never sent; just ?m=o
    // follows.
    QTest::newRow("password refused at update")
        << Edit([](QWidget &w) { setText(w, "txtdname", "Orchard"); }) << none << "ur:nobody<br>"
        << QStringList { login, "?m=o" } << ConfigMessages::passwordRefusedAtUpdate() << false << false;
    // Unlike a time-out, a refused connection stops the update: ?lh=8080 is not sent, but ?m=o
    // still is, and no restart is reported.
    QTest::newRow("other failure ends the update")
        << Edit([](QWidget &w) {
               setText(w, "txtaccount", "42");
               setText(w, "txthport", "8080");
           })
        << Failures{{"?li=42", HttpFetch::ConnectionRefusedError}} << QString()
        << QStringList{login, "?li=42", "?m=o"} << ConfigMessages::unexpectedError(35762) << false << false;
}
