#pragma once

#include <QMainWindow>

class QTabWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QTabWidget* tabWidget() const { return tabs; }
    void setUIEnabled(bool enabled);

private:
    QTabWidget* tabs = nullptr;
    QWidget* input_tab = nullptr;
    QWidget* output_tab = nullptr;
    QWidget* modify_tab = nullptr;
    QWidget* settings_tab = nullptr;
    QWidget* about_tab = nullptr;
};
