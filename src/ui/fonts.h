#pragma once

#include <QFont>
#include <QString>

// The user-interface font family shipped in the program folder, and the named fonts
// built from it.
namespace Fonts {

// Registers the eight font files of `fontsDir` (the program's fonts folder by default).
// Returns how many were registered; each failure is logged.
int loadFonts(const QString& fontsDir = {});

QFont DEFAULT();
QFont MAIN_TABS();
QFont ABOUT_TITLE();
QFont ABOUT_VERSION();
QFont ABOUT_DESC();

}  // namespace Fonts
