#pragma once

#include "common/commonmessages.h"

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

    // The program's own title, which most message boxes carry.
    static QString programTitle() { return CommonMessages::programTitle(); }

    // informative: an optional second paragraph under the message that says
    // what it means or what to do; the message itself stays as it is.
    virtual Answer show(const QString &text, Icon icon, Buttons buttons, const QString &title,
        const QString &informative = QString())
        = 0;

    // The common case: one OK button, the program's own title (the default
    // argument is translated at each call).
    void message(const QString &text, Icon icon, const QString &title = CommonMessages::programTitle())
    {
        show(text, icon, Ok, title);
    }
    // The same with informative text.
    void explain(const QString &text, const QString &informative, Icon icon,
        const QString &title = CommonMessages::programTitle())
    {
        show(text, icon, Ok, title, informative);
    }
};
