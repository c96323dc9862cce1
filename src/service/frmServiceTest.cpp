/*
 * Runs the two scheduling host tests as coroutines inside one modal dialog. A button click goes
 * through cmdAction_Click() to accessTest() or accountValidTest(), which build the URL from the
 * snapshot and hand runTest() to the window's sequence. runTest() paints the label as waiting,
 * suspends at the request, and on the reply passes a verdict to showResult(). The sequence also
 * owns the way out: done() stops it when the dialog closes, and the destructor deletes it before
 * the labels that a resumed test would touch.
 */
#include "service/frmServiceTest.h"

#include "state/configsnapshot.h"
#include "device/uiwindowsequence.h"
#include "platform/httpfetch.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uicommands.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "service/servicehosttest.h"
#include "service/servicemessages.h"
#include "ui_frmServiceTest.h"

#include <QButtonGroup>

namespace {

// In seconds, handed to the fetch instance once in the constructor, so it holds for both tests.
const int requestTimeout = 40;

const QColor waitText(255, 255, 255);
const QColor waitBackground(255, 0, 0);
const QColor passedText(0, 128, 0);
const QColor failedText(192, 0, 0);

// Opaque: the label's red background shows; transparent: it does not.
void paintLabel(QLabel *label, const QColor &text, bool opaque)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, waitBackground);
    label->setPalette(palette);
    label->setAutoFillBackground(opaque);
}

} // namespace

// The sequence is created in the initializer list because inet() reaches the fetch instance
// through it, and the body needs that to set the time-out.
frmServiceTest::frmServiceTest(const ConfigSnapshot &config, Platform &platform, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmServiceTest>())
    , m_config(config)
    , m_platform(platform)
    , m_sequence(new WindowSequence(*this, platform.newFetch()))
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    inet().setTimeout(requestTimeout);
    m_cmdAction = UiCommands::group(this, &frmServiceTest::cmdAction_Click,
        { { ui->cmdAction_0, Command::AccessTest }, { ui->cmdAction_1, Command::AccountTest },
            { ui->cmdAction_4, Command::Cancel } });

    ui->lbltest1_0->setText(ServiceMessages::accessDescription());
    ui->lbltest1_1->setText(ServiceMessages::accountDescription());
    // Host, name and account are shown as plain text, whatever they hold,
    // each within its own room.
    OutsideText::setText(*ui->lblHostName, m_config.host);
    OutsideText::setText(*ui->lbldevname, m_config.name);
    OutsideText::setText(*ui->lblaccount, m_config.account);
    for (QLabel *result : { ui->lblResult_0, ui->lblResult_1 })
        paintLabel(result, Qt::black, false);
    // Both test buttons are registered, so neither test can be started while the other runs.
    // Cancel is left out on purpose: it has to stay live to end a test under way.
    m_sequence->addRequestControl(ui->cmdAction_0);
    m_sequence->addRequestControl(ui->cmdAction_1);
}

frmServiceTest::~frmServiceTest()
{
    // Before the window's parts go: a test suspended now never resumes.
    delete m_sequence;
}

HttpFetch &frmServiceTest::inet()
{
    return m_sequence->fetch();
}

// QDialog brings Cancel, Esc and the close box here through reject(), so this one override covers
// each of them. The stop comes first, so that no test is still running when the dialog hands back
// its result.
void frmServiceTest::done(int result)
{
    // Closing the window ends a test under way at its request.
    m_sequence->stop();
    QDialog::done(result);
}

void frmServiceTest::cmdAction_Click(Command command)
{
    switch (command) {
    case Command::AccessTest:
        accessTest();
        break;
    // The input checks live here and not in accountValidTest(), so a direct call to that method
    // skips them. A refusal returns before the label is touched, which leaves an earlier verdict
    // standing.
    case Command::AccountTest: {
        const QString refusal = ServiceHostTest::accountTestRefusal(m_config.account, m_config.name);
        if (!refusal.isEmpty()) {
            m_platform.prompt->message(refusal, Prompt::Exclamation, ServiceMessages::testTitle());
            return;
        }
        accountValidTest();
        break;
    }
    case Command::Cancel:
        reject();
        break;
    }
}

bool frmServiceTest::accessTest()
{
    // The lambda holds its own copy of the URL, since this local is gone once the method returns
    // while the request may still be pending.
    const QString url = ServiceHostTest::accessUrl(m_config.host);
    return m_sequence->run([this, url] { return runTest(Command::AccessTest, url); });
}

bool frmServiceTest::accountValidTest()
{
    const QString url = ServiceHostTest::accountUrl(m_config.host, m_config.account, m_config.name);
    return m_sequence->run([this, url] { return runTest(Command::AccountTest, url); });
}

// Anything but AccessTest gives the second label, so callers must pass one of the two tests.
QLabel *frmServiceTest::resultLabel(Command test) const
{
    return test == Command::AccessTest ? ui->lblResult_0 : ui->lblResult_1;
}

// The URL is taken by value so that it is copied into the coroutine's frame; a reference could
// dangle after the first suspension.
QCoro::Task<> frmServiceTest::runTest(Command test, QString url)
{
    QLabel *result = resultLabel(test);
    paintLabel(result, waitText, true);
    result->setText(ServiceMessages::pleaseWait());

    // The wait names the host asked, never the URL.
    const bool access = test == Command::AccessTest;
    const QString step = access ? ServiceMessages::accessStep() : ServiceMessages::accountStep();
    // Control goes back to the event loop here, and the window may be closed before the reply
    // comes. The lines below use its labels, so they rely on the sequence being stopped or deleted
    // with the window.
    const HttpFetch::Result reply = co_await m_sequence->request(url, m_config.host, step);
    // A time-out only fails the test; any other failure is told as well.
    if (!reply.ok && reply.error != HttpFetch::TimeoutError)
        m_platform.prompt->message(ServiceMessages::unexpectedError(reply.error), Prompt::Exclamation);
    // The body is searched for markers only when the request succeeded. A time-out in Test 1, for
    // example, has ok false and TimeoutError: no message box appears, passed is false and the
    // label reads "No Access".
    const bool passed = reply.ok
        && (access ? ServiceHostTest::accessPassed(reply.body) : ServiceHostTest::accountPassed(reply.body));
    showResult(test, passed);
}

void frmServiceTest::showResult(Command test, bool passed)
{
    QLabel *result = resultLabel(test);
    if (test == Command::AccessTest)
        result->setText(passed ? ServiceMessages::accessPassed() : ServiceMessages::accessFailed());
    else
        result->setText(passed ? ServiceMessages::accountPassed() : ServiceMessages::accountFailed());
    // The palette still carries the red background; passing false for opaque is what keeps it from
    // being painted behind the verdict.
    paintLabel(result, passed ? passedText : failedText, false);
}
