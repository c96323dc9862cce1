#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <memory>

namespace Ui {
class frmServiceTest;
}

class HttpFetch;
class WindowSequence;
class QButtonGroup;
class QLabel;
struct ConfigSnapshot;
struct Platform;

// "Scheduling Host Connection": from this computer, asks the scheduling
// host read from the controller whether it answers (Test 1) and whether it
// knows the controller's account number and device name (Test 2). Shown
// modally by the configuration window; it owns its fetch instance, with a
// 40-second time-out.
//
// While a test runs its result label reads "Please Wait..." in white on red
// and both test buttons are disabled. Afterwards the label shows the verdict
// in dark green or dark red on the window's own background. A failed request
// (any failure, the time-out included) fails the test; a failure other than
// the time-out is also told in a message box. A test that takes longer than a
// second shows the wait panel; its Cancel counts as the time-out. Cancel (the
// window's own) stays live while a test runs: the test ends with the window.
class frmServiceTest : public QDialog
{
    Q_OBJECT

public:
    // The commands of the cmdAction buttons; the value is the button's index.
    enum class Command { AccessTest = 0, AccountTest = 1, Cancel = 4 };

    frmServiceTest(const ConfigSnapshot &config, Platform &platform, QWidget *parent = nullptr);
    ~frmServiceTest() override;

    // Test 1, Test 2 (after its input checks), Cancel.
    void cmdAction_Click(Command command);

    // Start the test as the window's sequence; false while one runs.
    bool accessTest();
    bool accountValidTest();

    HttpFetch &inet();
    WindowSequence &sequence() { return *m_sequence; }

protected:
    void done(int result) override;

private:
    // test: AccessTest or AccountTest.
    QCoro::Task<> runTest(Command test, QString url);
    void showResult(Command test, bool passed);
    QLabel *resultLabel(Command test) const;

    std::unique_ptr<Ui::frmServiceTest> ui;
    const ConfigSnapshot &m_config;
    Platform &m_platform;
    WindowSequence *m_sequence;
    QButtonGroup *m_cmdAction;
};
