#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// A reusable modal message box: a second notice replaces the texts of the first.
class Notifications {
public:
    explicit Notifications(QWidget* parent = nullptr);
    ~Notifications();
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    int notify(const QString& title, const QString& message);
    int notifyDetailed(const QString& title, const QString& message, const QString& details);
    QMessageBox* box() const { return dlg; }

private:
    QMessageBox* dlg;
};
