/*
 * Builds the quit note by handing QProgressDialog a label, button and bar made here, which lets
 * them carry object names and wrap long text; a click on the button or Escape ends in the dialog's
 * canceled signal, and setControllers rewrites the label.
 */
#include "app/uiquitwaitnote.h"

#include "app/mainwindowmessages.h"
#include "platform/uiaccessible.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QProgressBar>
#include <QPushButton>

namespace Text = MainWindowMessages;

QuitWaitNote::QuitWaitNote(QWidget *parent)
    : QProgressDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("quitWaitNote"));
    Accessible::setRole("QuitWaitNote", QAccessible::Dialog);
    setWindowTitle(Text::title());
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblWaiting"));
    label->setWordWrap(true);
    setLabel(label);
    auto *quitNow = new QPushButton(Text::quitNow(), this);
    quitNow->setObjectName(QStringLiteral("cmdQuitNow"));
    setCancelButton(quitNow);
    auto *bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("barWaiting"));
    bar->setAccessibleName(Text::waitProgress());
    setBar(bar);
    // Escape acts as Quit Now: one shortcut of its own in place of the
    // dialog's.
    qDeleteAll(findChildren<QShortcut *>());
    // Has to follow setCancelButton, which gives the dialog its own Escape shortcut; two shortcuts
    // on one key would be ambiguous and neither would activate.
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, quitNow, &QPushButton::click);
    // Ending the wait is the note's Cancel.
    connect(this, &QProgressDialog::canceled, this, [this] { setResult(QDialog::Rejected); });
    // Equal minimum and maximum make the bar show busy movement instead of a percentage.
    setRange(0, 0);
    setAutoReset(false);
    setMinimumDuration(0);
}

void QuitWaitNote::setControllers(const QStringList &controllers)
{
    setLabelText(Text::waitingAtQuit(controllers.join(QStringLiteral(", "))));
}
