#pragma once

#include <memory>

class frmOBlink;
struct modbrowserlink;
struct TestPlatform;

// The main window as the program starts it in the lab: built over the
// test's platform with the real UDP socket (and, when asked, the real HTTP
// adapter), with its own shared state. Both the state and the window go with
// this object; the platform must outlive it. Lab tests only (REQUIRE_LAB).
class LabMain
{
public:
    enum Http { FakeHttp, RealHttp };

    explicit LabMain(TestPlatform &test, Http http = FakeHttp);
    ~LabMain();
    LabMain(const LabMain &) = delete;
    LabMain &operator=(const LabMain &) = delete;

    // Form_Load, then the event loop runs until the timed start-up
    // discovery has ended (at most timeoutMs). False when Form_Load refused
    // to start or the discovery was still running at the end.
    bool start(int timeoutMs = 5000);

    frmOBlink &window() { return *m_window; }
    modbrowserlink &state() { return *m_state; }

private:
    std::unique_ptr<modbrowserlink> m_state;
    std::unique_ptr<frmOBlink> m_window;
};
