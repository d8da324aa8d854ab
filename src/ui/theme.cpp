/*
 * Turns a dark or light flag and an accent colour into a palette and a style sheet, and sets both
 * on the running application. colors() picks the named shades, and the palette, the sheet, the
 * contrast pairs and the hint colour read them from there, so a shade changed in it reaches all
 * four. setTheme() chooses the accent, has apply() install the look and then records the name in
 * g_current. current() and placeholder() depend on that record, which a direct call of apply()
 * does not touch.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QPalette>
#include <QFileInfo>
#include <QSaveFile>
#include <QStyleFactory>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#endif

#include <cmath>

namespace theme {
namespace {
// Written by setTheme() alone and empty until its first successful call; while it is empty,
// placeholder() works from the palette it is given.
QString g_current;

// An arrow (a small triangle) in `colour`, as an SVG file in a folder of this run's own,
// removed when the program ends.
QString arrowFile(bool up, const QColor& colour)
{
    // Static, so that every call shares one folder and the paths written into the style sheet stay
    // valid while the application runs.
    static QTemporaryDir dir;
#ifdef Q_OS_WIN
    // No SVG module there: the arrow drawn into a PNG, at twice the size for sharp scaling.
    const QString path = dir.filePath(QStringLiteral("%1-%2.png").arg(up ? QStringLiteral("up") : QStringLiteral("down"), colour.name().mid(1)));
    // The name holds the direction and the colour without its "#", such as "up-e8eaed.png", so a
    // file that exists already has the right picture and switching back to a look draws nothing
    // again.
    if (!QFileInfo::exists(path)) {
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it has to be cleared before the triangle is drawn.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The y axis points down: the upward arrow has its base at y 14 and its tip at y 4, the
        // downward one its base at y 6 and its tip at y 16.
        const QPolygonF arrow = up ? QPolygonF{{2, 14}, {18, 14}, {10, 4}} : QPolygonF{{2, 6}, {18, 6}, {10, 16}};
        p.drawPolygon(arrow);
        // Painting ends before the save, so the painter no longer holds the image when it is
        // written out.
        p.end();
        image.save(path, "PNG");
    }
    return path;
#else
    const QString path = dir.filePath(QStringLiteral("%1-%2.svg").arg(up ? QStringLiteral("up") : QStringLiteral("down"), colour.name().mid(1)));
    if (!QFileInfo::exists(path)) {
        // QSaveFile puts the file in place only at commit(), so the check above never takes a
        // half-written file for a finished one. If the file can't be opened, the path is returned
        // all the same and the control merely lacks its arrow.
        QSaveFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            // The drawing is 10 by 10 with y pointing down, so the upward arrow has its base at y
            // 7 and its tip at y 2.
            const QByteArray points = up ? "1,7 9,7 5,2" : "1,3 9,3 5,8";
            f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
                    "<polygon points=\"" + points + "\" fill=\"" + colour.name().toLatin1() + "\"/></svg>");
            f.commit();
        }
    }
    return path;
#endif
}

// Fills a template: each @name in the sheet is replaced as plain text, first by arrow files, then
// by colours. A new @name needs an entry in one of the two tables below, or it stays in the sheet
// as it is.
QString styleSheetFor(bool dark, const QColor& accent)
{
    const Colors c = colors(dark, accent);
    // The focus rules trade padding for border, so a control keeps its size when it gains the
    // ring. A button has 1 + 4 px above its text and 1 + 12 px beside it; focused, it has 2 + 3
    // and 2 + 11, again 5 and 13. Change the two rules of a control together, or its contents jump
    // on focus.
    QString sheet = QStringLiteral(
        "* { border-radius: 0px; }"
        "QPushButton { background: @field; color: @text; border: 1px solid @border; padding: 4px 12px; }"
        "QPushButton:hover { border-color: @accent; }"
        "QPushButton:pressed, QPushButton:checked { background: @accentText; color: @onAccent; border-color: @accentText; }"
        "QPushButton:disabled { color: @dim; }"
        "QLineEdit, QAbstractSpinBox, QComboBox, QPlainTextEdit, QTextEdit { background: @field; color: @text; border: 1px solid @border; padding: 2px 4px; }"
        // Keyboard focus: a 2 px ring in the accent's text shade, at least 3:1 against the
        // unfocused border and the window (see focusPairs).
        "QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus, QPlainTextEdit:focus, QTextEdit:focus "
        "{ border: 2px solid @accentText; padding: 1px 3px; }"
        "QPushButton:focus { border: 2px solid @accentText; padding: 3px 11px; }"
        "QTreeView:focus, QTableView:focus, QListView:focus { border: 2px solid @accentText; }"
        "QCheckBox::indicator:focus, QRadioButton::indicator:focus { border: 2px solid @accentText; }"
        "QSlider:focus { border: 2px solid @accentText; }"
        "QTabBar::tab:focus { border: 2px solid @accentText; }"
        // The Settings tab's page selectors: radio buttons drawn as buttons.
        "QRadioButton[category=\"true\"] { background: @field; color: @text; border: 1px solid @border; padding: 4px 12px; }"
        "QRadioButton[category=\"true\"]::indicator { width: 0px; height: 0px; border: none; }"
        "QRadioButton[category=\"true\"]:checked { background: @accentText; color: @onAccent; border-color: @accentText; }"
        "QRadioButton[category=\"true\"]:focus { border: 2px solid @accentText; padding: 3px 11px; }"
        // Tooltips are framed, so they stand out from a window of the same colour.
        "QToolTip { background: @field; color: @text; border: 1px solid @accentText; padding: 4px; }"
        "QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled, QTextEdit:disabled { color: @dim; }"
        // Spin-box buttons and the combo box's drop-down: a styled box loses the style's own
        // arrows, so they are drawn from small SVG files in the theme's colours.
        "QAbstractSpinBox { padding-right: 18px; }"
        "QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { subcontrol-origin: border; width: 16px; "
        "background: @field; border-left: 1px solid @border; }"
        "QAbstractSpinBox::up-button { subcontrol-position: top right; }"
        "QAbstractSpinBox::down-button { subcontrol-position: bottom right; }"
        "QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover { background: @hover; }"
        "QAbstractSpinBox::up-arrow { image: url(@upArrow); width: 8px; height: 8px; }"
        "QAbstractSpinBox::down-arrow { image: url(@downArrow); width: 8px; height: 8px; }"
        "QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off { image: url(@upArrowDim); }"
        "QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off { image: url(@downArrowDim); }"
        "QComboBox { padding-right: 20px; }"
        "QComboBox::drop-down { subcontrol-origin: border; subcontrol-position: top right; width: 18px; "
        "border-left: 1px solid @border; background: @field; }"
        "QComboBox::down-arrow { image: url(@downArrow); width: 8px; height: 8px; }"
        "QComboBox::down-arrow:disabled { image: url(@downArrowDim); }"
        "QComboBox QAbstractItemView { background: @field; color: @text; selection-background-color: @accentText; "
        "selection-color: @onAccent; border: 1px solid @border; }"
        "QGroupBox { border: 1px solid @border; margin-top: 14px; padding-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: @accentText; }"
        "QTabWidget::pane { border: 1px solid @border; top: -1px; }"
        "QTabBar::tab { background: transparent; color: @text; padding: 6px 10px; border-bottom: 2px solid transparent; }"
        "QTabBar::tab:selected { color: @accentText; border-bottom: 2px solid @accent; }"
        "QTabBar::tab:hover { background: @hover; }"
        "QTabBar::tab:disabled { color: @dim; }"
        "QTreeView, QTableView { background: @field; color: @text; border: 1px solid @border; alternate-background-color: @hover; }"
        "QTreeView::item:selected, QTableView::item:selected { background: @accentText; color: @onAccent; }"
        "QHeaderView::section { background: @hover; color: @text; border: none; border-right: 1px solid @border; padding: 4px; }"
        "QSlider::groove:horizontal { height: 4px; background: @border; }"
        "QSlider::sub-page:horizontal { background: @accent; }"
        "QSlider::handle:horizontal { background: @accent; width: 12px; margin: -5px 0; }"
        "QSlider::handle:horizontal:disabled, QSlider::sub-page:horizontal:disabled { background: @dim; }"
        "QCheckBox::indicator, QRadioButton::indicator { width: 14px; height: 14px; border: 1px solid @border; background: @field; }"
        "QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: @accent; border-color: @accent; }"
        "QRadioButton::indicator { border-radius: 7px; }"
        "QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: @dim; }"
        "QProgressBar { border: 1px solid @border; background: @field; color: @text; text-align: center; }"
        "QProgressBar::chunk { background: @accent; }"
        "QScrollBar:vertical { background: transparent; width: 10px; }"
        "QScrollBar::handle:vertical { background: @border; min-height: 24px; }"
        "QScrollBar::handle:vertical:hover { background: @accent; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }");
    // Longest names first, so "@accentText" is not taken for "@accent" + "Text".
    const std::pair<const char*, QColor> names[] = {
        {"@accentText", c.accentText}, {"@onAccent", c.onAccent}, {"@placeholder", c.placeholder},
        {"@accent", c.accent},         {"@border", c.border},     {"@field", c.field},
        {"@hover", c.hover},           {"@text", c.text},         {"@dim", c.dim}};
    // The Dim names come first because "@upArrow" is also the start of "@upArrowDim"; replaced the
    // other way round, the dimmed arrow's path would end in a stray "Dim".
    const std::pair<const char*, QString> arrows[] = {
        {"@upArrowDim", arrowFile(true, c.dim)}, {"@downArrowDim", arrowFile(false, c.dim)},
        {"@upArrow", arrowFile(true, c.text)},   {"@downArrow", arrowFile(false, c.text)}};
    for (const auto& [name, file] : arrows)
        sheet.replace(QLatin1String(name), file);
    // name() gives "#rrggbb", so an alpha value in a colour would be lost here.
    for (const auto& [name, colour] : names)
        sheet.replace(QLatin1String(name), colour.name());
    return sheet;
}
}  // namespace

// In the dark look the accent serves both as accent and as accentText. In the light look
// accentText is a fixed shade, so another accent changes fills and edges there but not the text or
// the focus ring.
Colors colors(bool dark, const QColor& accent)
{
    Colors c;
    c.window = dark ? QColor("#202124") : QColor("#f5f6f7");
    c.field = dark ? QColor("#2a2b2f") : QColor("#ffffff");
    c.hover = dark ? QColor("#34363b") : QColor("#eceef1");
    c.border = dark ? QColor("#3c3f44") : QColor("#c4c7cc");
    c.text = dark ? QColor("#e8eaed") : QColor("#202124");
    c.dim = dark ? QColor("#7d8187") : QColor("#9aa0a6");  // disabled controls only
    c.placeholder = dark ? QColor("#9aa0a6") : QColor("#5f6368");
    c.accent = accent;
    // On the light background the orange itself reads at under 3:1; a darker shade of it does.
    c.accentText = dark ? accent : QColor("#a84d00");
    // Has to be readable on accentText, not on the accent: dark text on the bright orange of the
    // dark look, white on the brown of the light one.
    c.onAccent = dark ? QColor("#202124") : QColor("#ffffff");
    return c;
}

// Each entry mirrors a combination that the style sheet or the palette really uses, so a new text
// and background pairing there needs an entry here to be measured. The dim shade is absent, as it
// belongs to disabled controls.
QList<TextPair> textPairs(bool dark, const QColor& accent)
{
    const Colors c = colors(dark, accent);
    return {{"text on the window", c.text, c.window},
            {"text in fields and lists", c.text, c.field},
            {"text on hover and headers", c.text, c.hover},
            {"placeholder text", c.placeholder, c.field},
            {"group titles", c.accentText, c.window},
            {"the selected tab", c.accentText, c.window},
            {"the selected tab under the pointer", c.accentText, c.hover},
            {"links", c.accentText, c.window},
            {"selected rows", c.onAccent, c.accentText},
            {"pressed and checked buttons", c.onAccent, c.accentText}};
}

// The ring takes the place of the normal border, so it must differ from that border as well as
// from what surrounds it. With the two built-in accents the border is the tightest of the three:
// about 3.9:1 in the dark look and 3.3:1 in the light one.
QList<TextPair> focusPairs(bool dark, const QColor& accent)
{
    const Colors c = colors(dark, accent);
    return {{"focus ring against the unfocused border", c.accentText, c.border},
            {"focus ring against the window", c.accentText, c.window},
            {"focus ring against fields", c.accentText, c.field}};
}

QColor placeholder(const QPalette& palette)
{
    // A style sheet gives each styled widget a palette of its own whose placeholder is the
    // text at half strength; the look's own placeholder keeps 4.5:1.
    if (g_current == QLatin1String("dark"))
        return colors(true, QColor(QString::fromLatin1(DARK_ACCENT))).placeholder;
    if (g_current == QLatin1String("light"))
        return colors(false, QColor(QString::fromLatin1(LIGHT_ACCENT))).placeholder;
    // No named theme is set, so the palette's own hint colour is tried against its field colour.
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::PlaceholderText);
    // contrast() ignores alpha and would rate a translucent hint as if it were solid, hence the
    // separate test for 255. Black at half strength on white would measure 21:1, yet it is turned
    // down and the normal text colour is used.
    return contrast(QColor(text.red(), text.green(), text.blue()), base) >= 4.5 && text.alpha() == 255
               ? text
               : palette.color(QPalette::Text);
}

double contrast(const QColor& a, const QColor& b)
{
    // Relative luminance, from 0 for black to 1 for white: each channel is made linear first, then
    // weighted, green counting the most. Alpha plays no part.
    const auto luminance = [](const QColor& q) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(q.redF()) + 0.7152 * channel(q.greenF()) + 0.0722 * channel(q.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter and the result
    // is at least 1. White and black give (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void apply(bool dark, const QColor& accent, const QString& extraStyleSheet)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Without a QApplication, as in a program that has only a QCoreApplication, there are no
    // widgets to style; the colour functions above still work there.
    if (!app)
        return;
    // QApplication takes ownership of the style object, so it is not deleted here.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    const Colors c = colors(dark, accent);
    const QColor window = c.window;
    const QColor base = c.field;
    const QColor text = c.text;
    const QColor dim = c.dim;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    // In the dark look this lies between the window and field shades; in the light one it equals
    // the hover shade. Trees and tables take their alternate rows from the style sheet instead,
    // which uses the hover shade for both looks.
    p.setColor(QPalette::AlternateBase, dark ? QColor("#26272b") : QColor("#eceef1"));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, base);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    // The same pair as the selection rules of the style sheet, so widgets that the sheet leaves
    // alone show selections in matching colours.
    p.setColor(QPalette::Highlight, c.accentText);
    p.setColor(QPalette::HighlightedText, c.onAccent);
    p.setColor(QPalette::Link, c.accentText);
    p.setColor(QPalette::PlaceholderText, c.placeholder);
    // setColor() without a group sets a role for all groups, the disabled one included, so the dim
    // shade must be set after the lines above or they would overwrite it.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    QApplication::setPalette(p);
    // The extra rules come last, so they win over equally specific rules of the sheet. Their text
    // is added after the replacement and must hold real colours, not @names.
    app->setStyleSheet(styleSheetFor(dark, accent) + extraStyleSheet);
}

void setTheme(const QString& name)
{
    if (name == QLatin1String("dark")) {
        // DARK_EXTRA spells out the dark window colour, #202124, so changing that shade in
        // colors() means changing it there too.
        apply(true, QColor(QString::fromLatin1(DARK_ACCENT)), QString::fromLatin1(DARK_EXTRA));
        g_current = name;
    } else if (name == QLatin1String("light")) {
        apply(false, QColor(QString::fromLatin1(LIGHT_ACCENT)));
        g_current = name;
    }
}

QString current()
{
    return g_current;
}

}  // namespace theme
