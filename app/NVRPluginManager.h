/*
 * Wraps a map of plug-in records, keyed by a string, in a QObject; the count is read straight from
 * that map.
 */
#pragma once
#include <QMap>
#include <QObject>
#include <QString>

// Plug-in manager: declared for the meta-type system; the program loads no
// plug-ins.
class NVRPluginManager : public QObject
{
    Q_OBJECT
public:
    struct PluginInfo {
        QString id;
        QString name;
        QString version;
        QString author;
        QString description;
        QString filePath;
        QString status;
    };

    // Q_INVOKABLE puts the constructor in the meta-object, so QMetaObject::newInstance() can
    // create a manager without naming the class.
    Q_INVOKABLE explicit NVRPluginManager(QObject* parent = nullptr);
    ~NVRPluginManager() override;

    int pluginCount() const { return m_plugins.size(); }

Q_SIGNALS:
    void pluginLoaded(QString pluginId);
    void pluginUnloaded(QString pluginId);
    void pluginEnabled(QString pluginId);
    void pluginDisabled(QString pluginId);
    void pluginError(QString pluginId, QString error);

private:
    QMap<QString, PluginInfo> m_plugins;
};
