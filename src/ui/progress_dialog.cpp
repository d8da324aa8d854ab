/*
 * Wraps one QProgressDialog, which show() builds and finished() drops, so the same object can
 * serve one run after another. Title and range are held here and handed to each new dialog. The
 * label's parts are held too and joined afresh when one of them changes; with no dialog open, the
 * joined text goes nowhere.
 */
#include "ui/progress_dialog.h"

#include "model/constants.h"

#include <QFontMetrics>
#include <QIcon>
#include <QProgressDialog>

ProgressDialog::ProgressDialog(QWidget* parent, QString title_, int min, int max, bool cancelable_)
    : QObject(parent), title(std::move(title_)), minimum(min), maximum(max), cancelable(cancelable_), parent_widget(parent)
{
}

void ProgressDialog::show()
{
    if (dlg) {
        dlg->show();
        return;
    }
    // A null cancel text gives a dialog with no cancel button.
    dlg = new QProgressDialog(QString(), cancelable ? tr("Cancel") : QString(), minimum, maximum, parent_widget);
    dlg->setWindowTitle(title);
    dlg->setWindowIcon(QIcon(Constants::get().ICON_SVG));
    connect(dlg, &QProgressDialog::canceled, this, &ProgressDialog::canceled);
    dlg->setMinimumWidth(350);
    dlg->setMinimumHeight(115);
    dlg->setMinimumDuration(0);
    dlg->show();
}

void ProgressDialog::finished()
{
    if (!dlg)
        return;
    // Cut the cancel connection first: a progress dialog reports a cancel when it closes.
    disconnect(dlg, &QProgressDialog::canceled, nullptr, nullptr);
    dlg->close();
    dlg->deleteLater();
    // Nulled by hand: the QPointer would clear itself only when the deferred deletion runs, and a
    // show() before that would reopen the old dialog.
    dlg = nullptr;
    label_line_1_cached.reset();
    label_line_2_cached.reset();
    current_file.clear();
}

void ProgressDialog::setCurrentFile(const QString& name)
{
    current_file = name;
    updateLabelTextLines();
}

void ProgressDialog::setValue(int value)
{
    if (dlg)
        dlg->setValue(value);
}

void ProgressDialog::setRange(int min, int max)
{
    // Kept even with no dialog open, because the next show() builds from them.
    minimum = min;
    maximum = max;
    if (dlg)
        dlg->setRange(min, max);
}

void ProgressDialog::setLabelText(const QString& text)
{
    if (dlg)
        dlg->setLabelText(text);
}

QString ProgressDialog::labelText() const
{
    return dlg ? dlg->labelText() : QString();
}

void ProgressDialog::setLabelTextLine1(const QString& text)
{
    label_line_1_cached = text;
    updateLabelTextLines();
}

void ProgressDialog::setLabelTextLine2(const QString& text)
{
    label_line_2_cached = text;
    updateLabelTextLines();
}

void ProgressDialog::showStopping(const QString& text)
{
    if (!dlg)
        return;
    dlg->setCancelButton(nullptr);
    dlg->setRange(0, 0);  // a busy bar: what is left is the running files
    dlg->setLabelText(text);
    // Wide enough for the whole line, without the cancel button that was there.
    dlg->resize(dlg->sizeHint().expandedTo(QSize(dlg->width(), 0)));
    dlg->show();
}

bool ProgressDialog::wasCanceled() const
{
    // False again once finished() has dropped the dialog, so ask before that.
    return dlg && dlg->wasCanceled();
}

void ProgressDialog::updateLabelTextLines()
{
    QString text;
    if (label_line_1_cached && !label_line_1_cached->isEmpty())
        text += *label_line_1_cached;
    if (label_line_2_cached && !label_line_2_cached->isEmpty())
        text += QLatin1Char('\n') + *label_line_2_cached;
    // Measured in the dialog's own font; 330 pixels keep the name inside the 350 minimum width set
    // in show().
    if (!current_file.isEmpty() && dlg)
        text += QLatin1Char('\n') + QFontMetrics(dlg->font()).elidedText(current_file, Qt::ElideMiddle, 330);
    setLabelText(text);
}
