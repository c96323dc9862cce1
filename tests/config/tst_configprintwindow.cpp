/*
 * Opens the configuration window on scripted answers, clicks cmdAction_1 and reads what reached a
 * recording print fake. The password and the reply are queued before openWindow, because loading
 * needs both. The printed lines are then picked out of the step log, and each test closes the
 * window and waits for it to go idle before its fixture is destroyed.
 */
#include "configfixture.h"
#include "probes.h"

#include <QtTest>

// "Print Configuration" in the configuration window: the page carries what
// the window was loaded with, through the print dialog of the platform.
class tst_ConfigPrintWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void printsLoadedConfiguration();
    void cancelledDialogPrintsNothing();
    void versionCutOnScreen_printedWhole();
};

void tst_ConfigPrintWindow::cleanup()
{
    // Qt Test runs this after every test function, when the local fixture is already gone, so a
    // window found here has outlived its test.
    VERIFY_NO_WINDOW_LEFT();
}

void tst_ConfigPrintWindow::printsLoadedConfiguration()
{
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    f.test.http->answers << FakeHttpFetch::body(configReply());
    f.test.print->copies = 2;
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    // 65000 ms is 1 min 5 s, so the 10:01:05 expected below is the time of the click, not of the
    // loading.
    f.test.clock.advance(65000);

    click(w, "cmdAction_1");

    const QStringList steps = f.test.print->log.steps;
    QCOMPARE(f.test.print->documentName, QStringLiteral("Garden configuration"));
    QCOMPARE(f.test.print->dialogs, 1);
    QCOMPARE(f.test.print->jobs, 1);
    // Two copies make one job of two pages: the page is drawn once per copy inside the same
    // document.
    QCOMPARE(f.test.print->log.pages, 2);
    QCOMPARE(steps.last(), QStringLiteral("end document"));
    QStringList texts;
    for (const QString &step : steps) {
        // Dropping the first two blank-separated fields leaves the printed text, and section()
        // keeps the double blanks inside it, as in "Date:  12-12-2026".
        if (step.startsWith(QLatin1String("text ")))
            texts << step.section(QLatin1Char(' '), 2);
    }
    const QStringList page {
        "Obrin Server Configuration",
        "Verdaline 8",
        "Date:  12-12-2026",
        "Time:  10:01:05",
        "Device Name:  Garden",
        "Device Type:  VD8",
        "MAC Address:  00:04:A3:01:02:FF",
        "Scheduling Service URL/Address:  sched.example.net",
        "Scheduling Service Account Number:  1234567",
        "Operating Mode:  (P) Polling Mode",
        "DHCP Status:  Not Active",
        "Current IP Address:  198.18.0.11",
        "Default/Static IP Address:  192.168.1.20",
        "Default/Static Net Mask:  255.255.0.0",
        "Gateway Address:  192.168.1.254",
        "DNS Address:  8.8.8.8",
        "HTTP Port:  80",
        "Device Password:  qz",
        "Network Stack Version:  Rev. 3.1",
        "Application Version:  Rev. 1.07",
    };
    QCOMPARE(texts, page + page);
    // Printing sends nothing and leaves the window open.
    QCOMPARE(f.test.http->urls.size(), 1);
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(w.isVisible());

    // The dialog is kept: a second printout asks the same dialog again.
    click(w, "cmdAction_1");
    QCOMPARE(f.test.print->dialogs, 2);
    w.close();
    QVERIFY(waitIdle(w));
}

void tst_ConfigPrintWindow::cancelledDialogPrintsNothing()
{
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    f.test.http->answers << FakeHttpFetch::body(configReply());
    f.test.print->cancel = true;
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));

    click(w, "cmdAction_1");
    // Shows that the dialog was really asked, so the missing job comes from the cancelling and not
    // from a click without effect.
    QCOMPARE(f.test.print->dialogs, 1);
    QCOMPARE(f.test.print->jobs, 0);
    QVERIFY(f.test.print->log.steps.isEmpty());
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(w.isVisible());
    w.close();
    QVERIFY(waitIdle(w));
}

// A version longer than its label has room for: the label shows it cut,
// the page carries all of it, as the controller gave it.
void tst_ConfigPrintWindow::versionCutOnScreen_printedWhole()
{
    const QString version = QStringLiteral("Rev. 3.1 build 2026-11-30 release candidate 4 (field test)");
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    // The closing <br> stays in the replacement, since it ends the record; without it the next
    // record would run into the version.
    f.test.http->answers << FakeHttpFetch::body(
        configReply().replace(QStringLiteral("sv:Rev. 3.1<br>"), QStringLiteral("sv:%1<br>").arg(version)));
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    // Secures the premise: if the label had room for the whole text, the check of the page would
    // prove nothing about cutting.
    QVERIFY(text(w, "lblsversion") != version);

    click(w, "cmdAction_1");
    QStringList texts;
    for (const QString &step : std::as_const(f.test.print->log.steps)) {
        if (step.startsWith(QLatin1String("text ")))
            texts << step.section(QLatin1Char(' '), 2);
    }
    QVERIFY2(texts.contains(QStringLiteral("Network Stack Version:  ") + version), qPrintable(texts.join(u'|')));
    w.close();
    QVERIFY(waitIdle(w));
}

QTEST_MAIN(tst_ConfigPrintWindow)
#include "tst_configprintwindow.moc"
