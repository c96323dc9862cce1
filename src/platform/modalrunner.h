#pragma once

class QDialog;

// Runs a dialog modally and gives its result code (QDialog::Accepted or
// Rejected). Tests run a script against the real dialog instead of blocking.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    virtual int run(QDialog &dialog) = 0;
};
