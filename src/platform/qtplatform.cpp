/*
 * Fills the platform table: the fetch, the discovery socket and the print setup are factories that
 * make a new object per call, the rest are pointers to members, valid only while this QtPlatform
 * lives.
 */
#include "platform/qtplatform.h"

#include "platform/qtdatagramsocket.h"
#include "platform/qthttpfetch.h"
#include "platform/uiprinting.h"

QtPlatform::QtPlatform()
{
    platform.newFetch = [] { return std::make_unique<QtHttpFetch>(); };
    platform.newDiscoverySocket = [] { return std::make_unique<QtDatagramSocket>(); };
    platform.newPrintSetup = [] { return std::make_unique<UiPrintSetup>(); };
    platform.prompt = &m_prompt;
    platform.modal = &m_modal;
    platform.clock = &m_clock;
    platform.random = &m_random;
    platform.shell = &m_shell;
    platform.screen = &m_screen;
    platform.paths = &m_paths;
    platform.instance = &m_instance;
    platform.files = &m_files;
}
