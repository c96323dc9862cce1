#pragma once

#include <QString>

// Modal message boxes. The Qt implementation is a QMessageBox; tests record
// what would have been shown and answer from a script.
class Prompt
{
public:
    enum Icon { NoIcon, Information, Exclamation, Stop, Question };
    enum Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum Answer { AnswerOk, AnswerCancel, AnswerYes, AnswerNo };

    virtual ~Prompt() = default;
    virtual Answer show(const QString &text, Icon icon, Buttons buttons, const QString &title) = 0;

    // The common case: one OK button, the program's own title.
    void message(const QString &text, Icon icon, const QString &title = QStringLiteral("Verdaline Admin"))
    {
        show(text, icon, Ok, title);
    }
};
