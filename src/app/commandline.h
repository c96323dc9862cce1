#pragma once

#include <QString>
#include <QStringList>

// The command line: "--help" and "--version" answer and end the program
// before anything else happens (no window, no socket, no display needed).
// Everything else on the command line is left alone and changes nothing.
namespace CommandLine {

struct Outcome
{
    bool exit = false; // true: print text and end with exitCode
    int exitCode = 0;
    QString text;
};

// arguments as main received them, the program's name first.
Outcome evaluate(const QStringList &arguments);

} // namespace CommandLine
