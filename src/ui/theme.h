#pragma once

#include <QColor>
#include <QString>

// A flat dark or light look for the whole application, built from an accent colour with
// square corners: the Fusion style, a palette, and one style sheet.
namespace theme {

inline constexpr const char* DARK_ACCENT = "#F18000";
inline constexpr const char* LIGHT_ACCENT = "#EF7202";
inline constexpr const char* DARK_EXTRA =
    "QTableWidget, QHeaderView { background-color: #202124; }"
    "QTableWidget::item:focus { border: none; outline: none; }"
    "QTableWidget QWidget { background-color: #202124; }";

// Builds and applies a look; `dark` picks the base colours.
void apply(bool dark, const QColor& accent, const QString& extraStyleSheet = {});
// "dark" or "light"; anything else does nothing.
void setTheme(const QString& name);
// The theme currently applied ("dark", "light" or empty).
QString current();

}  // namespace theme
