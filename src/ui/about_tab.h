#pragma once

#include <QWidget>

// The fifth tab: the program's name and version.
class AboutTab : public QWidget {
    Q_OBJECT
public:
    explicit AboutTab(QWidget* parent = nullptr);
};
