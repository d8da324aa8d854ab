/*
 * Keeps a registry of widgets by id, groups them by tag, and saves and restores their values
 * together with free-form variables in one JSON file. Widgets are registered first; loadState then
 * sends each stored value through applyValue, and saveState writes what stateBytes collects
 * through storedValue. Both directions rely on widgetSubclass to choose how a widget is read or
 * set. Problems such as an unknown id or a wrong type are logged and skipped, so one bad entry
 * does not stop the rest.
 */
#include "ui/widget_manager.h"

#include "ui/controls.h"

#include "core/files/json_file.h"

#include "model/log.h"
#include "model/constants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

namespace {
QString kindOf(const ordered_json& v)
{
    switch (v.type()) {
    case ordered_json::value_t::null: return QStringLiteral("null");
    case ordered_json::value_t::object: return QStringLiteral("object");
    case ordered_json::value_t::array: return QStringLiteral("array");
    case ordered_json::value_t::string: return QStringLiteral("string");
    case ordered_json::value_t::boolean: return QStringLiteral("boolean");
    case ordered_json::value_t::number_integer:
    case ordered_json::value_t::number_unsigned: return QStringLiteral("integer");
    case ordered_json::value_t::number_float: return QStringLiteral("float");
    default: return QStringLiteral("value");
    }
}

std::string utf8(const QString& s) { return s.toStdString(); }
// Throws if the value is not a string; applyValue checks the type before calling it.
QString text(const ordered_json& v) { return QString::fromStdString(v.get<std::string>()); }
}  // namespace

WidgetManager::WidgetManager(QString name, QString configDir)
    : m_name(std::move(name)), m_configDir(configDir.isEmpty() ? Constants::get().CONFIG_LOCATION : std::move(configDir))
{
    save_state_path = QDir(m_configDir).filePath(m_name + QStringLiteral(".json"));
    // Without a folder there is nothing to create, and saveState refuses to write.
    if (m_configDir.isEmpty())
        return;
    if (!QDir().mkpath(m_configDir))
        error(QStringLiteral("Cannot create a config folder. Could not create %1").arg(m_configDir), QStringLiteral("__init__"));
}

void WidgetManager::error(const QString& message, const QString& operation) const
{
    klog::error(QStringLiteral("[WidgetManager - %1] %2").arg(operation, message));
}

// Registers a widget under an id and returns it, or logs and returns null if the object is null or
// not a widget.
QWidget* WidgetManager::addWidgetObject(const QString& id, QObject* object, const QStringList& tags)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        error(QStringLiteral("Object type is not QWidget (%1)")
                  .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("null")),
              QStringLiteral("addWidget"));
        return nullptr;
    }
    // Registering an id again replaces the widget but keeps its place in the order, so the id is
    // not saved twice.
    if (!m_widgets.contains(id))
        m_order << id;
    m_widgets.insert(id, widget);
    if (widget->objectName().isEmpty())
        widget->setObjectName(id);  // names it in tests and tools
    // The tags come after the insertion, because addTag rejects an id that is not registered.
    for (const QString& tag : tags)
        addTag(tag, id);
    return widget;
}

QWidget* WidgetManager::getWidget(const QString& id) const
{
    if (!m_widgets.contains(id)) {
        error(QStringLiteral("Widget not found (%1)").arg(id), QStringLiteral("getWidget"));
        return nullptr;
    }
    return m_widgets.value(id);
}

void WidgetManager::addTag(const QString& tag, const QString& id)
{
    if (!m_widgets.contains(id)) {
        error(QStringLiteral("Widget not found (%1)").arg(id), QStringLiteral("addTag"));
        return;
    }
    m_tags[tag] << id;
}

void WidgetManager::addTags(const QString& id, const QStringList& tags)
{
    if (!m_widgets.contains(id)) {
        error(QStringLiteral("Widget not found (%1)").arg(id), QStringLiteral("addTags"));
        return;
    }
    for (const QString& tag : tags)
        m_tags[tag] << id;
}

// Collects the widgets of a tag for the public ...ByTag methods; `operation` is the caller's name,
// so the log shows which of them met an unknown tag. Entries without a widget are left out, and an
// unknown tag gives an empty list, which makes the callers do nothing.
QList<QWidget*> WidgetManager::taggedWidgets(const QString& tag, const QString& operation) const
{
    if (!m_tags.contains(tag)) {
        error(QStringLiteral("Tag not found (%1)").arg(tag), operation);
        return {};
    }
    QList<QWidget*> out;
    for (const QString& id : m_tags.value(tag))
        if (QWidget* w = m_widgets.value(id))
            out << w;
    return out;
}

QList<QWidget*> WidgetManager::getWidgetsByTag(const QString& tag) const
{
    return taggedWidgets(tag, QStringLiteral("getWidgetsByTag"));
}

void WidgetManager::setEnabledByTag(const QString& tag, bool enabled)
{
    for (QWidget* w : taggedWidgets(tag, QStringLiteral("setEnabledByTag")))
        w->setEnabled(enabled);
}

void WidgetManager::setVisibleByTag(const QString& tag, bool visible)
{
    for (QWidget* w : taggedWidgets(tag, QStringLiteral("setVisibleByTag")))
        w->setVisible(visible);
}

void WidgetManager::setCheckedByTag(const QString& tag, bool checked)
{
    for (QWidget* w : taggedWidgets(tag, QStringLiteral("setCheckedByTag"))) {
        // Only check boxes and radio buttons have the state meant here; other widgets under the
        // tag are passed over.
        if (auto* cb = qobject_cast<QCheckBox*>(w))
            cb->setChecked(checked);
        else if (auto* rb = qobject_cast<QRadioButton*>(w))
            rb->setChecked(checked);
    }
}

void WidgetManager::setVar(const QString& name, const ordered_json& value)
{
    m_variables[utf8(name)] = value;
}

// Returns a copy of the variable, or JSON null with a log entry if there is none. A variable
// stored as null gives the same result, without the log entry.
ordered_json WidgetManager::getVar(const QString& name) const
{
    const auto it = m_variables.find(utf8(name));
    if (it == m_variables.end()) {
        error(QStringLiteral("Var not found (%1)").arg(name), QStringLiteral("getVar"));
        return nullptr;
    }
    return *it;
}

// Puts a variable's value into a widget. A missing variable is no error here: the fallback is used
// instead and goes through the same type check in applyValue.
void WidgetManager::applyVar(const QString& name, const QString& id, const ordered_json& fallback)
{
    if (!m_widgets.contains(id)) {
        error(QStringLiteral("Widget not found (%1)").arg(id), QStringLiteral("applyVar"));
        return;
    }
    const auto it = m_variables.find(utf8(name));
    applyValue(id, it == m_variables.end() ? fallback : *it);
}

void WidgetManager::cleanVars()
{
    // An empty object, not null: stateBytes writes this as the "variables" section, and loadState
    // accepts only an object there.
    m_variables = ordered_json::object();
}

// Names the Qt base class even for a class derived from it, which is what makes the static casts
// in applyValue and storedValue valid. Other widgets give their own class name, which those two
// methods treat as unsupported.
QString WidgetManager::widgetSubclass(const QWidget* w)
{
    if (qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("QCheckBox");
    if (qobject_cast<const QSpinBox*>(w))
        return QStringLiteral("QSpinBox");
    if (qobject_cast<const QComboBox*>(w))
        return QStringLiteral("QComboBox");
    if (qobject_cast<const QTextEdit*>(w))
        return QStringLiteral("QTextEdit");
    if (qobject_cast<const QSlider*>(w))
        return QStringLiteral("QSlider");
    if (qobject_cast<const QRadioButton*>(w))
        return QStringLiteral("QRadioButton");
    if (qobject_cast<const QLineEdit*>(w))
        return QStringLiteral("QLineEdit");
    return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("null");
}

// Sets a widget from a JSON value in two steps: first the value's type is checked against the
// widget class, then it is applied. On a mismatch the widget keeps its current value. Types are
// not converted: a check box takes true but not 1, and a slider takes 75 but not 75.0.
void WidgetManager::applyValue(const QString& id, const ordered_json& value)
{
    QWidget* w = m_widgets.value(id);
    if (!m_widgets.contains(id) || !w) {
        error(QStringLiteral("Widget not found (%1)").arg(id), QStringLiteral("applyValue"));
        return;
    }
    const QString cls = widgetSubclass(w);
    // Stays true for a class not listed below, so that it reaches the "Unsupported widget class"
    // message at the end.
    bool ok = true;
    if (cls == QLatin1String("QLineEdit") || cls == QLatin1String("QComboBox") || cls == QLatin1String("QTextEdit"))
        ok = value.is_string();
    else if (cls == QLatin1String("QCheckBox") || cls == QLatin1String("QRadioButton"))
        ok = value.is_boolean();
    else if (cls == QLatin1String("QSlider") || cls == QLatin1String("QSpinBox"))
        ok = value.is_number_integer();
    if (!ok) {
        error(QStringLiteral("Type mismatch (Tried applying %1 onto [%2: %3])").arg(kindOf(value), id, cls),
              QStringLiteral("applyValue"));
        return;
    }
    if (cls == QLatin1String("QCheckBox") || cls == QLatin1String("QRadioButton")) {
        static_cast<QAbstractButton*>(w)->setChecked(value.get<bool>());
    } else if (cls == QLatin1String("QSlider")) {
        // Read as 64 bits and clamped before narrowing to int. With a range of 0 to 100,
        // 5000000000 becomes 100; narrowed first, it would have wrapped to 705032704, and a
        // wrapped value could land inside the range unnoticed.
        const auto v = value.get<long long>();
        auto* s = static_cast<QSlider*>(w);
        s->setValue(int(std::clamp<long long>(v, s->minimum(), s->maximum())));
    } else if (cls == QLatin1String("QSpinBox")) {
        const auto v = value.get<long long>();
        auto* s = static_cast<QSpinBox*>(w);
        s->setValue(int(std::clamp<long long>(v, s->minimum(), s->maximum())));
    } else if (cls == QLatin1String("QComboBox")) {
        auto* c = static_cast<QComboBox*>(w);
        const int index = findStored(c, text(value));
        // A stored choice the box no longer offers falls back to the first entry.
        c->setCurrentIndex(index >= 0 ? index : 0);
    } else if (cls == QLatin1String("QLineEdit")) {
        static_cast<QLineEdit*>(w)->setText(text(value));
    } else if (cls == QLatin1String("QTextEdit")) {
        static_cast<QTextEdit*>(w)->setPlainText(text(value));
    } else {
        error(QStringLiteral("Unsupported widget class (%1)").arg(cls), QStringLiteral("applyValue"));
    }
}

// Leaves the given widgets out when saving. They have to be registered beforehand, or they are
// logged and skipped. Loading does not consult this list, so a value already in the file is still
// applied.
void WidgetManager::disableAutoSaving(const QStringList& ids)
{
    for (const QString& id : ids) {
        if (!m_widgets.contains(id)) {
            error(QStringLiteral("Widget not found (%1)").arg(id), QStringLiteral("disableAutoSaving"));
            continue;
        }
        if (!m_exceptions.contains(id))
            m_exceptions << id;
    }
}

// The counterpart of applyValue: it gives each class the JSON type that applyValue expects back.
// No value means the class is not supported, and stateBytes leaves the widget out.
std::optional<ordered_json> WidgetManager::storedValue(const QWidget* w) const
{
    const QString cls = widgetSubclass(w);
    if (cls == QLatin1String("QCheckBox") || cls == QLatin1String("QRadioButton"))
        return ordered_json(static_cast<const QAbstractButton*>(w)->isChecked());
    if (cls == QLatin1String("QSlider"))
        return ordered_json(static_cast<const QSlider*>(w)->value());
    if (cls == QLatin1String("QSpinBox"))
        return ordered_json(static_cast<const QSpinBox*>(w)->value());
    if (cls == QLatin1String("QComboBox"))
        return ordered_json(utf8(storedText(static_cast<const QComboBox*>(w))));
    if (cls == QLatin1String("QLineEdit"))
        return ordered_json(utf8(static_cast<const QLineEdit*>(w)->text()));
    if (cls == QLatin1String("QTextEdit"))
        return ordered_json(utf8(static_cast<const QTextEdit*>(w)->toPlainText()));
    return std::nullopt;
}

QByteArray WidgetManager::stateBytes() const
{
    ordered_json widgets = ordered_json::object();
    // Going through m_order writes the widgets in the order they were registered, and ordered_json
    // keeps it.
    for (const QString& id : m_order) {
        if (m_exceptions.contains(id))
            continue;
        const QWidget* w = m_widgets.value(id);
        if (!w)
            continue;
        if (auto value = storedValue(w))
            widgets[utf8(id)] = *value;
    }
    // Empty bytes tell saveState that there is nothing to store, so an existing file is not
    // overwritten.
    if (widgets.empty() && m_variables.empty())
        return {};
    ordered_json state = ordered_json::object();
    state["version"] = VERSION;
    state["widgets"] = widgets;
    state["variables"] = m_variables;
    // ASCII only, lower-case \u escapes; text that is not valid UTF-8 is replaced, never thrown.
    std::string text = state.dump(4, ' ', true, ordered_json::error_handler_t::replace);
#ifdef Q_OS_WIN
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    // The file is written in binary mode, so line ends are converted here. Line breaks inside
    // values are already escaped by dump, so only those of the layout are affected.
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    text.swap(crlf);
#endif
    return QByteArray::fromStdString(text);
}

void WidgetManager::saveState()
{
    if (m_configDir.isEmpty() || !QFileInfo(m_configDir).isDir()) {
        error(QStringLiteral("Config location not found (%1)").arg(m_configDir), QStringLiteral("saveState"));
        return;
    }
    const QByteArray bytes = stateBytes();
    if (bytes.isEmpty())
        return;
    // A link to a regular file (a dotfile manager's) is written through; anything else in
    // its place (a device, a FIFO, a folder, or a link to one) is left alone, as loading it
    // was refused: the save would otherwise replace /dev/zero or the like.
    const QFileInfo current(save_state_path);
    // exists() follows links and is false for one whose target is gone; isSymLink() catches that
    // case, so such a link is refused too.
    if ((current.exists() || current.isSymLink()) && !current.isFile()) {
        error(QStringLiteral("Saving file failed (not a regular file)"), QStringLiteral("saveState"));
        return;
    }
    // Written to a temporary file and renamed over the old one: a crash or a full disk
    // leaves the previous state intact.
    QSaveFile file(save_state_path);
    // The steps run in order and stop at the first failure. Without a successful commit the old
    // file stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        error(file.errorString(), QStringLiteral("saveState"));
}

// Restores variables and widgets from the saved file. Having no file is normal and passes without
// a message, whereas a link with a missing target is reported. Widgets that the file does not
// mention keep their current values.
void WidgetManager::loadState()
{
    const QFileInfo info(save_state_path);
    if (!info.exists() && !info.isSymLink())
        return;
    if (!info.isFile()) {
        error(QStringLiteral("Loading file failed (not a regular file)"), QStringLiteral("loadState"));
        return;
    }
    ordered_json state;
    if (const QString e = readJsonFile(save_state_path, state); !e.isEmpty()) {
        error(QStringLiteral("Parsing JSON failed. Cannot load saved states."), QStringLiteral("loadState"));
        return;
    }
    if (!state.is_object())
        return;
    // Variables first: applying a widget value can run a handler that reads them.
    if (state.contains("variables")) {
        const ordered_json& vars = state["variables"];
        if (vars.is_object())
            m_variables = vars;
        else
            error(QStringLiteral("Type mismatch. Expected dictionary, got %1").arg(kindOf(vars)), QStringLiteral("loadState"));
    }
    if (state.contains("widgets")) {
        const ordered_json& widgets = state["widgets"];
        if (!widgets.is_object()) {
            error(QStringLiteral("Type mismatch. Expected dictionary, got %1").arg(kindOf(widgets)), QStringLiteral("loadState"));
            return;
        }
        // Entries are applied in file order. An id that is no longer registered, or a value of the
        // wrong type, costs only that entry.
        for (const auto& [key, value] : widgets.items()) {
            const QString id = QString::fromStdString(key);
            if (!m_widgets.contains(id)) {
                error(QStringLiteral("Unrecognized widget id (%1)").arg(id), QStringLiteral("loadState"));
                continue;
            }
            applyValue(id, value);
        }
    }
}

// Deletes only the file. Widgets and variables keep their values, so a later saveState writes them
// out again.
void WidgetManager::wipeSettings()
{
    QFile file(save_state_path);
    if (file.exists() && !file.remove())
        error(file.errorString(), QStringLiteral("wipeSettings"));
}

// Schedules the widgets for deletion and empties the registry. Save before calling this:
// afterwards stateBytes finds nothing, and saveState leaves the file as it is.
void WidgetManager::exit()
{
    for (const QString& id : std::as_const(m_order))
        if (QWidget* w = m_widgets.value(id))
            w->deleteLater();
    m_order.clear();
    m_widgets.clear();
    m_variables = ordered_json::object();
    m_exceptions.clear();
    m_tags.clear();
}
