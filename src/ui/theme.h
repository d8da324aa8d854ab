#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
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

// The colours of a look. Text never uses the accent itself where it would be hard to read:
// `accentText` is the accent for text and for fills under text, `onAccent` the text on them.
struct Colors {
    QColor window, field, hover, border, text, dim, placeholder, accent, accentText, onAccent;
};
Colors colors(bool dark, const QColor& accent);

// A text colour and its background, as the look uses them (for the contrast check).
struct TextPair {
    const char* what;
    QColor text;
    QColor background;
};
QList<TextPair> textPairs(bool dark, const QColor& accent);
// The keyboard focus ring against what it must stand out from (3:1 wanted).
QList<TextPair> focusPairs(bool dark, const QColor& accent);
// The colour of hint text ("Drop images or folders here") on a field of `palette`.
QColor placeholder(const QPalette& palette);
// WCAG's contrast ratio of two colours (1 to 21).
double contrast(const QColor& a, const QColor& b);

// Builds and applies a look; `dark` picks the base colours.
void apply(bool dark, const QColor& accent, const QString& extraStyleSheet = {});
// "dark" or "light"; anything else does nothing.
void setTheme(const QString& name);
// The theme currently applied ("dark", "light" or empty).
QString current();

}  // namespace theme
