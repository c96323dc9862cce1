#pragma once

#include "platform/platform.h"
#include "platform/qtservices.h"
#include "platform/uiservices.h"

// The program's own platform: owns one Qt implementation of every seam and
// fills platform with them. main() makes one and keeps it for the whole run;
// tests use their TestPlatform instead. A new seam gets its Qt implementation
// as a member here and is set in the constructor, nowhere else.
class QtPlatform
{
public:
    QtPlatform();
    QtPlatform(const QtPlatform &) = delete;
    QtPlatform &operator=(const QtPlatform &) = delete;

    Platform platform;

private:
    QtAppPaths m_paths;
    QtInstanceGuard m_instance;
    UiPrompt m_prompt;
    UiModalRunner m_modal;
    QtClock m_clock;
    QtRandom m_random;
    UiShell m_shell;
    UiScreen m_screen;
    UiFileChooser m_files;
};
