#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class UpdateChecker;

// The fifth tab: name, version, credits and licence links, the update check and the maker's
// web pages.
class AboutTab : public QWidget {
    Q_OBJECT
public:
    // `updateUrl`: where "Check for Updates" asks; empty for the program's own address.
    explicit AboutTab(QWidget* parent = nullptr, const QUrl& updateUrl = {});
    void checkForUpdate();

    UpdateChecker* update_checker;
    QPushButton* update_btn;
    QPushButton* manual_btn;
    QPushButton* report_bug_btn;
    QPushButton* website_btn;
    QPushButton* donate_btn;
    // Tests replace opening addresses with this.
    std::function<void(const QUrl&)> openExternally;

protected:
    // A theme switched while the window is open: the links take the new theme's colour (a
    // label lays its links out in the colour of the moment).
    void changeEvent(QEvent* event) override;
};
