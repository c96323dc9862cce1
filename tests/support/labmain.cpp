/*
 * Builds the main window over a test's platform with real discovery, then waits for its timer to
 * stop.
 */
#include "labmain.h"

#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "fakes.h"

#include <QTimer>
#include <QtTest>

LabMain::LabMain(TestPlatform &test, Http http)
    : m_state(std::make_unique<modbrowserlink>())
{
    test.useRealSocket();
    if (http == RealHttp)
        test.useRealHttp();
    m_window = std::make_unique<frmOBlink>(*m_state, test.platform);
}

// Defined here because the unique_ptr members need the complete types to delete them.
LabMain::~LabMain() = default;

bool LabMain::start(int timeoutMs)
{
    if (!m_window->Form_Load())
        return false;
    return QTest::qWaitFor([this] { return !m_window->timer()->isActive(); }, timeoutMs);
}
