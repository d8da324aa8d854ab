#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <optional>

class QProgressDialog;
class QWidget;

// The progress window of a batch: exists only while a batch runs, with a bar and a label of
// two lines (the count, the time left). Forwards the user's cancel as `canceled`.
class ProgressDialog : public QObject {
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr, QString title = QStringLiteral("Kestrova"), int minimum = 0,
                            int maximum = 100, bool cancelable = true);

    void show();
    void finished();
    void setValue(int value);
    void setRange(int minimum, int maximum);
    void setLabelText(const QString& text);
    void setLabelTextLine1(const QString& text);
    void setLabelTextLine2(const QString& text);
    // The third line: the file being converted (shortened in the middle to fit).
    void setCurrentFile(const QString& name);
    bool wasCanceled() const;
    // After a cancel: the dialog stays, without its button, saying `text`, until finished().
    void showStopping(const QString& text);
    QProgressDialog* dialog() const { return dlg; }
    QString labelText() const;

signals:
    void canceled();

private:
    void updateLabelTextLines();

    QPointer<QProgressDialog> dlg;
    QString title;
    int minimum;
    int maximum;
    bool cancelable;
    QWidget* parent_widget;
    std::optional<QString> label_line_1_cached;
    std::optional<QString> label_line_2_cached;
    QString current_file;
};
