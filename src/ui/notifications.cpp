/*
 * Shows modal notices through one message box that is made once and refilled for each call, which
 * returns when the user closes it.
 */
#include "ui/notifications.h"

#include "model/constants.h"

#include <QIcon>
#include <QMessageBox>

Notifications::Notifications(QWidget* parent) : dlg(new QMessageBox(parent))
{
    dlg->setWindowIcon(QIcon(Constants::get().ICON_SVG));
}

Notifications::~Notifications()
{
    // A box with a parent is deleted by Qt together with that parent.
    if (!dlg->parent())
        delete dlg;
}

int Notifications::notify(const QString& title, const QString& message)
{
    // Clears details left by an earlier notifyDetailed.
    dlg->setDetailedText(QString());
    dlg->setWindowTitle(title);
    dlg->setText(message);
    return dlg->exec();
}

int Notifications::notifyDetailed(const QString& title, const QString& message, const QString& details)
{
    dlg->setDetailedText(details);
    dlg->setWindowTitle(title);
    dlg->setText(message);
    return dlg->exec();
}
