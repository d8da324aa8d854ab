#pragma once

#include <QString>

// The desktop's own places for a batch's state, over D-Bus where the desktop offers them:
// progress on the program's launcher or taskbar entry (the LauncherEntry interface that
// docks and task managers read), and a notification when a batch ends unseen. Without a
// session bus, or without a service listening, each call does nothing.
namespace desktop {

// Progress from 0 to 1 on the launcher entry; a negative value hides it.
void showProgress(double fraction);
// A desktop notification, e.g. "Conversion Finished" with the summary's first line.
void notify(const QString& title, const QString& body);

// The launcher entry's desktop file id.
inline constexpr const char* kDesktopId = "org.example.kestrova.desktop";

}  // namespace desktop
