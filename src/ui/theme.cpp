#include "ui/theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace theme {
namespace {
QString g_current;

QString styleSheetFor(bool dark, const QColor& accent)
{
    const QString a = accent.name();
    const QString border = dark ? QStringLiteral("#3c3f44") : QStringLiteral("#c4c7cc");
    const QString field = dark ? QStringLiteral("#2a2b2f") : QStringLiteral("#ffffff");
    const QString hover = dark ? QStringLiteral("#34363b") : QStringLiteral("#eceef1");
    const QString text = dark ? QStringLiteral("#e8eaed") : QStringLiteral("#202124");
    const QString dim = dark ? QStringLiteral("#7d8187") : QStringLiteral("#9aa0a6");
    return QStringLiteral(
               "* { border-radius: 0px; }"
               "QPushButton { background: %2; color: %4; border: 1px solid %1; padding: 4px 12px; }"
               "QPushButton:hover { border-color: %0; }"
               "QPushButton:pressed, QPushButton:checked { background: %0; color: #ffffff; border-color: %0; }"
               "QPushButton:disabled { color: %5; }"
               "QLineEdit, QSpinBox, QComboBox, QPlainTextEdit, QTextEdit { background: %2; color: %4; border: 1px solid %1; padding: 2px 4px; }"
               "QLineEdit:focus, QSpinBox:focus, QComboBox:focus, QPlainTextEdit:focus, QTextEdit:focus { border-color: %0; }"
               "QLineEdit:disabled, QSpinBox:disabled, QComboBox:disabled, QTextEdit:disabled { color: %5; }"
               "QComboBox QAbstractItemView { background: %2; color: %4; selection-background-color: %0; border: 1px solid %1; }"
               "QGroupBox { border: 1px solid %1; margin-top: 14px; padding-top: 6px; }"
               "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: %0; }"
               "QTabWidget::pane { border: 1px solid %1; top: -1px; }"
               "QTabBar::tab { background: transparent; color: %4; padding: 6px 10px; border-bottom: 2px solid transparent; }"
               "QTabBar::tab:selected { color: %0; border-bottom: 2px solid %0; }"
               "QTabBar::tab:hover { background: %3; }"
               "QTabBar::tab:disabled { color: %5; }"
               "QTreeView, QTableView { background: %2; color: %4; border: 1px solid %1; alternate-background-color: %3; }"
               "QTreeView::item:selected, QTableView::item:selected { background: %0; color: #ffffff; }"
               "QHeaderView::section { background: %3; color: %4; border: none; border-right: 1px solid %1; padding: 4px; }"
               "QSlider::groove:horizontal { height: 4px; background: %1; }"
               "QSlider::sub-page:horizontal { background: %0; }"
               "QSlider::handle:horizontal { background: %0; width: 12px; margin: -5px 0; }"
               "QSlider::handle:horizontal:disabled, QSlider::sub-page:horizontal:disabled { background: %5; }"
               "QCheckBox::indicator, QRadioButton::indicator { width: 14px; height: 14px; border: 1px solid %1; background: %2; }"
               "QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: %0; border-color: %0; }"
               "QRadioButton::indicator { border-radius: 7px; }"
               "QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: %5; }"
               "QProgressBar { border: 1px solid %1; background: %2; color: %4; text-align: center; }"
               "QProgressBar::chunk { background: %0; }"
               "QScrollBar:vertical { background: transparent; width: 10px; }"
               "QScrollBar::handle:vertical { background: %1; min-height: 24px; }"
               "QScrollBar::handle:vertical:hover { background: %0; }"
               "QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }")
        .arg(a, border, field, hover, text, dim);
}
}  // namespace

void apply(bool dark, const QColor& accent, const QString& extraStyleSheet)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    const QColor window = dark ? QColor("#202124") : QColor("#f5f6f7");
    const QColor base = dark ? QColor("#2a2b2f") : QColor("#ffffff");
    const QColor text = dark ? QColor("#e8eaed") : QColor("#202124");
    const QColor dim = dark ? QColor("#7d8187") : QColor("#9aa0a6");
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, dark ? QColor("#26272b") : QColor("#eceef1"));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, base);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, QColor("#ffffff"));
    p.setColor(QPalette::Link, accent);
    p.setColor(QPalette::PlaceholderText, dim);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    QApplication::setPalette(p);
    app->setStyleSheet(styleSheetFor(dark, accent) + extraStyleSheet);
}

void setTheme(const QString& name)
{
    if (name == QLatin1String("dark")) {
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
