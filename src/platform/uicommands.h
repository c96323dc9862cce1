#pragma once

#include <QAbstractButton>
#include <QButtonGroup>

#include <initializer_list>
#include <type_traits>
#include <utility>

// A window's array of command buttons. Each button joins the group under its
// command's value as its id, so the ids stay the buttons' indexes; a click
// hands the window the command, never a bare index.
namespace UiCommands {

// The group belongs to window; every click calls (window->*clicked)(command).
template <typename Window, typename Command>
QButtonGroup *group(Window *window, void (Window::*clicked)(Command),
    std::initializer_list<std::pair<QAbstractButton *, std::type_identity_t<Command>>> buttons)
{
    auto *commands = new QButtonGroup(window);
    for (const auto &[button, command] : buttons)
        commands->addButton(button, int(command));
    QObject::connect(commands, &QButtonGroup::idClicked, window,
        [window, clicked](int id) { (window->*clicked)(Command(id)); });
    return commands;
}

} // namespace UiCommands
