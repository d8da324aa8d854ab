#pragma once

#include "model/utils.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

// A tab's registry of widgets by text id, with tags, named variables and a JSON state file
// in the configuration directory. Problems are logged, never thrown.
class WidgetManager {
public:
    // `configDir` defaults to the program's configuration directory.
    explicit WidgetManager(QString name, QString configDir = {});

    template <typename W>
    W* addWidget(const QString& id, W* widget, std::initializer_list<QString> tags = {})
    {
        return static_cast<W*>(addWidgetObject(id, widget, QStringList(tags)));
    }
    QWidget* addWidgetObject(const QString& id, QObject* object, const QStringList& tags = {});
    QWidget* getWidget(const QString& id) const;
    void addTag(const QString& tag, const QString& id);
    void addTags(const QString& id, const QStringList& tags);
    QList<QWidget*> getWidgetsByTag(const QString& tag) const;
    void setEnabledByTag(const QString& tag, bool enabled);
    void setVisibleByTag(const QString& tag, bool visible);
    void setCheckedByTag(const QString& tag, bool checked);

    void setVar(const QString& name, const ordered_json& value);
    ordered_json getVar(const QString& name) const;
    void applyVar(const QString& name, const QString& id, const ordered_json& fallback);
    void cleanVars();
    const ordered_json& variables() const { return m_variables; }

    void applyValue(const QString& id, const ordered_json& value);
    static QString widgetSubclass(const QWidget* widget);

    void disableAutoSaving(const QStringList& ids);
    void saveState();
    void loadState();
    void wipeSettings();
    void exit();

    // The exact bytes saveState writes (without touching the disk); empty when it writes nothing.
    QByteArray stateBytes() const;
    const QString& savePath() const { return save_state_path; }
    const QString& name() const { return m_name; }
    QStringList ids() const { return m_order; }

private:
    void error(const QString& message, const QString& operation) const;
    // The widgets of a tag; an unknown tag is logged under `operation` and gives none.
    QList<QWidget*> taggedWidgets(const QString& tag, const QString& operation) const;
    std::optional<ordered_json> storedValue(const QWidget* widget) const;

    QString m_name;
    QString m_configDir;
    QString save_state_path;
    QStringList m_order;                       // ids in registration order
    QHash<QString, QPointer<QWidget>> m_widgets;
    QHash<QString, QStringList> m_tags;
    ordered_json m_variables = ordered_json::object();
    QStringList m_exceptions;
};
