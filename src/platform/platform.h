#pragma once

#include <functional>
#include <memory>

class HttpFetch;
class DatagramSocket;
class Prompt;
class ModalRunner;
class Clock;
class Random;
class Shell;
class Screen;
class AppPaths;
class InstanceGuard;
class PrintSetup;
class FileChooser;

// Everything that touches the world outside the program, handed to each
// window. The owner of the Platform (main, or a test) owns every object it
// points to and keeps them alive longer than the windows.
struct Platform
{
    // Each window owns its own fetch instance, made on first use.
    std::function<std::unique_ptr<HttpFetch>()> newFetch;
    // The discovery socket of the main window.
    std::function<std::unique_ptr<DatagramSocket>()> newDiscoverySocket;
    // The print dialog and its printer; the configuration window makes one on
    // its first printout and keeps it.
    std::function<std::unique_ptr<PrintSetup>()> newPrintSetup;
    Prompt *prompt = nullptr;
    ModalRunner *modal = nullptr;
    Clock *clock = nullptr;
    Random *random = nullptr;
    Shell *shell = nullptr;
    Screen *screen = nullptr;
    AppPaths *paths = nullptr;
    InstanceGuard *instance = nullptr;
    FileChooser *files = nullptr;
};
